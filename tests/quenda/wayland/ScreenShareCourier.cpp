// screen_share_courier SOCKET: the command that weston's screen sharing
// starts. It hands the connection that weston gives it (the descriptor in
// WAYLAND_SERVER_SOCKET) to the test listening on SOCKET, which serves it.

#include <cstdio>
#include <cstdlib>
#include <cstring>

#include <sys/socket.h>
#include <sys/un.h>
#include <unistd.h>

// Checks its argument and environment, connects a Unix stream socket, then sends one message whose
// control data carries the descriptor; exits with 2 on wrong usage and 1 when a socket call fails.
int main(int argc, char* argv[]) {
    const char* connection = std::getenv("WAYLAND_SERVER_SOCKET");
    sockaddr_un address{};
    address.sun_family = AF_UNIX;
    // A path exactly as long as sun_path is refused too, as strcpy adds a terminating zero.
    if (argc != 2 || connection == nullptr || std::strlen(argv[1]) >= sizeof address.sun_path) {
        std::fprintf(stderr, "usage: WAYLAND_SERVER_SOCKET=FD %s SOCKET\n", argv[0]);
        return 2;
    }
    std::strcpy(address.sun_path, argv[1]);
    const int test = ::socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0);
    if (test < 0 || ::connect(test, reinterpret_cast<const sockaddr*>(&address), sizeof address) != 0) {
        std::perror("screen_share_courier: cannot reach the test");
        return 1;
    }

    const int descriptor = std::atoi(connection);
    // On a stream socket, descriptors travel only with real data, so one byte goes along.
    char byte = 0;
    iovec payload{&byte, 1};
    alignas(cmsghdr) char control[CMSG_SPACE(sizeof descriptor)] = {};
    msghdr message{};
    message.msg_iov = &payload;
    message.msg_iovlen = 1;
    message.msg_control = control;
    message.msg_controllen = sizeof control;
    cmsghdr* header = CMSG_FIRSTHDR(&message);
    header->cmsg_level = SOL_SOCKET;
    header->cmsg_type = SCM_RIGHTS;
    header->cmsg_len = CMSG_LEN(sizeof descriptor);
    std::memcpy(CMSG_DATA(header), &descriptor, sizeof descriptor);
    // sendmsg answers the bytes of payload sent, so 1 is success; the receiver gets its own
    // duplicate of the descriptor.
    if (::sendmsg(test, &message, 0) != 1) {
        std::perror("screen_share_courier: cannot hand the connection over");
        return 1;
    }
    return 0;
}
