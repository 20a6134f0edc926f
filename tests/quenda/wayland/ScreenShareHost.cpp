// The globals weston's screen sharing binds, each at version 1 so that no
// later request can come: a compositor whose one surface shows weston's
// screen, shared memory, an output, a seat, and the fullscreen shell that
// presents the surface. Frames are answered at 60 Hz, as a display would:
// weston shares its screen anew after each.

#include "ScreenShareHost.hpp"

#include "fullscreen-shell-unstable-v1-server-protocol.h"

#include <wayland-server.h>

#include <linux/input-event-codes.h>

#include <algorithm>
#include <chrono>
#include <deque>
#include <future>
#include <iterator>
#include <mutex>
#include <optional>
#include <stdexcept>
#include <utility>
#include <vector>

#include <fcntl.h>
#include <sys/eventfd.h>
#include <unistd.h>

// What the server's thread works on; the tasks and what the test reads are
// shared with the test's thread, each under its lock.
struct ScreenShareServer {
    // Runs after the server's thread is joined, or after a constructor that failed halfway, hence
    // the null checks. The clients go first, while the members that their resources' destroy
    // handlers touch still exist; the event sources go before the display, which owns their loop.
    ~ScreenShareServer() {
        if (display != nullptr) {
            wl_display_destroy_clients(display);
            for (wl_event_source* source : {frameTimer, tasksWaiting})
                if (source != nullptr) wl_event_source_remove(source);
            wl_display_destroy(display);
        }
        if (wakeUp >= 0) ::close(wakeUp);
    }

    wl_display* display = nullptr;
    int wakeUp = -1;  // an eventfd: tasks are waiting
    // Set by a task and read by the loop, both on the server's thread, so it needs no lock.
    bool stopping = false;

    std::mutex tasksMutex;
    std::deque<std::function<void(ScreenShareServer&)>> tasks;
    wl_event_source* tasksWaiting = nullptr;

    // Weston reads what it is sent in order, and shares a frame only once
    // the last one is answered: a frame that comes after an answer shows
    // all that was sent before the answer.
    std::mutex seenMutex;
    Image screen;
    bool seatTaken = false;           // weston has the keyboard and the pointer
    std::uint64_t inputsSent = 0;     // keymaps, keys and pointer events
    std::uint64_t inputsShown = 0;    // sent before the answer to the last frame
    std::uint64_t inputsAnswered = 0; // sent before the last answer; the thread's own

    // Null until a surface is first presented, which also keeps the seat from being announced
    // twice.
    wl_global* seat = nullptr;
    wl_resource* keyboard = nullptr;
    wl_resource* pointer = nullptr;
    wl_resource* presented = nullptr;  // the surface that shows weston's screen

    // What the next commit makes current.
    wl_resource* attached = nullptr;
    wl_listener attachedGone{};
    bool damaged = false;
    // Both frame lists hold bare pointers; each callback's destroy handler takes it out of them,
    // so neither list keeps a dead resource.
    std::vector<wl_resource*> requestedFrames;

    std::vector<wl_resource*> committedFrames;  // answered at the next tick
    wl_event_source* frameTimer = nullptr;

    void countInput() {
        const std::lock_guard lock(seenMutex);
        ++inputsSent;
    }

    // Milliseconds cut to 32 bits, as Wayland's events carry them; they wrap around after some 49
    // days.
    std::uint32_t now() const {
        using namespace std::chrono;
        return static_cast<std::uint32_t>(duration_cast<milliseconds>(steady_clock::now().time_since_epoch()).count());
    }
    std::uint32_t serial() { return wl_display_next_serial(display); }
};

namespace {

using Server = ScreenShareServer;

constexpr std::uint32_t frameMilliseconds = 16;

// Holds only for resources created with the Server as their user data. The mode feedback has none
// and must not be passed here.
Server& serverOf(wl_resource* resource) { return *static_cast<Server*>(wl_resource_get_user_data(resource)); }

void destroyResource(wl_client*, wl_resource* resource) { wl_resource_destroy(resource); }

void forget(std::vector<wl_resource*>& resources, wl_resource* resource) { std::erase(resources, resource); }

// A resource that forgets itself in `held` when it goes.
template <wl_resource* Server::*held>
void forgetHeld(wl_resource* gone) {
    Server& server = serverOf(gone);
    // The comparison matters when weston has made a second keyboard or pointer: the old one's end
    // then leaves the newer one held.
    if (server.*held == gone) server.*held = nullptr;
}

// Weston's screen out of the buffer that weston's sharing draws it in.
Image pixelsOf(wl_resource* buffer) {
    wl_shm_buffer* shared = wl_shm_buffer_get(buffer);
    // A buffer that is not shared memory gives an empty image.
    if (shared == nullptr) return {};
    Image image{wl_shm_buffer_get_width(shared), wl_shm_buffer_get_height(shared), {}};
    const int stride = wl_shm_buffer_get_stride(shared);
    image.pixels.reserve(static_cast<std::size_t>(image.width) * image.height);
    // Between begin and end, libwayland catches the fault that reading would raise if the client
    // had shrunk the memory behind the buffer.
    wl_shm_buffer_begin_access(shared);
    const auto* bytes = static_cast<const unsigned char*>(wl_shm_buffer_get_data(shared));
    for (int y = 0; y < image.height; ++y) {
        // The stride counts bytes, not pixels, so the row is found on the byte pointer: with a
        // stride of 800, row 2 starts at byte 1600.
        const auto* row = reinterpret_cast<const std::uint32_t*>(bytes + static_cast<std::ptrdiff_t>(y) * stride);
        // The top byte is dropped, so 0xFF336699 is kept as 0x336699 and pictures compare by
        // colour alone.
        for (int x = 0; x < image.width; ++x) image.pixels.push_back(row[x] & 0xFFFFFF);
    }
    wl_shm_buffer_end_access(shared);
    return image;
}

void forgetAttached(Server& server) {
    // The listener is linked only while a buffer is attached; unlinking it at any other time would
    // follow pointers that lead nowhere.
    if (server.attached == nullptr) return;
    wl_list_remove(&server.attachedGone.link);
    server.attached = nullptr;
}

void attach(wl_client*, wl_resource* surface, wl_resource* buffer, std::int32_t, std::int32_t) {
    Server& server = serverOf(surface);
    // There is one listener for all buffers, and it can be in one list at a time, so it leaves the
    // old buffer before it joins the new one.
    forgetAttached(server);
    if (buffer == nullptr) return;
    server.attached = buffer;
    // Weston may destroy a buffer between attach and commit; without this the commit would read
    // and release a dead resource.
    server.attachedGone.notify = [](wl_listener* listener, void*) {
        Server* owner = wl_container_of(listener, owner, attachedGone);
        forgetAttached(*owner);
    };
    wl_resource_add_destroy_listener(buffer, &server.attachedGone);
}

void damage(wl_client*, wl_resource* surface, std::int32_t, std::int32_t, std::int32_t, std::int32_t) {
    // The rectangle is not kept: any damage has the next commit copy the whole buffer.
    serverOf(surface).damaged = true;
}

// A callback waits in requestedFrames until the next commit, then in committedFrames until the
// timer's tick, where answerFrames sends its done event and destroys it.
void requestFrame(wl_client* client, wl_resource* surface, std::uint32_t id) {
    Server& server = serverOf(surface);
    wl_resource* callback = wl_resource_create(client, &wl_callback_interface, 1, id);
    wl_resource_set_implementation(callback, nullptr, &server, [](wl_resource* gone) {
        Server& owner = serverOf(gone);
        forget(owner.requestedFrames, gone);
        forget(owner.committedFrames, gone);
    });
    server.requestedFrames.push_back(callback);
}

// Runs when the timer that commit set goes off. It notes how many inputs were sent before this
// answer, which the next commit takes over as shown: with 5 sent at the tick, inputsAnswered is 5,
// and a key sent afterwards waits for a later tick.
int answerFrames(void* data) {
    Server& server = *static_cast<Server*>(data);
    {
        const std::lock_guard lock(server.seenMutex);
        server.inputsAnswered = server.inputsSent;
    }
    // The list is emptied before the loop, since destroying a callback calls forget on
    // committedFrames, which would otherwise erase from the vector being walked.
    for (wl_resource* callback : std::exchange(server.committedFrames, {})) {
        wl_callback_send_done(callback, server.now());
        wl_resource_destroy(callback);
    }
    return 0;
}

// A commit without damage shows what the last one showed.
void commit(wl_client*, wl_resource* surface) {
    Server& server = serverOf(surface);
    std::optional<Image> screen;
    // The pixels are copied here, so the buffer can be released at once for weston to draw in
    // again, and the copying is done before the lock is taken.
    if (server.attached != nullptr) {
        if (server.damaged) screen = pixelsOf(server.attached);
        wl_buffer_send_release(server.attached);
        forgetAttached(server);
    }
    server.damaged = false;
    {
        // The picture, the count and the seat change under one lock, so the test never sees a new
        // count beside an old picture.
        const std::lock_guard lock(server.seenMutex);
        if (screen) server.screen = std::move(*screen);
        // Takes the count as of the last answer, not inputsSent: if 5 were sent before the answer
        // and a sixth after it, this frame vouches for 5 only.
        server.inputsShown = server.inputsAnswered;
        server.seatTaken = server.keyboard != nullptr && server.pointer != nullptr;
    }
    // If callbacks are waiting already, the timer is running; setting it again would put their
    // answer off with each commit.
    if (server.committedFrames.empty() && !server.requestedFrames.empty())
        wl_event_source_timer_update(server.frameTimer, frameMilliseconds);
    std::ranges::move(server.requestedFrames, std::back_inserter(server.committedFrames));
    // Moving pointers only copies them; left here, they would be queued a second time by another
    // commit before the tick.
    server.requestedFrames.clear();
}

// Regions are accepted and dropped, since every damaged commit copies the whole buffer anyway.
void ignoreRegion(wl_client*, wl_resource*, wl_resource*) {}

// The requests of version 1, here and below; the later ones cannot come.
const struct wl_surface_interface surfaceRequests = {
    .destroy = destroyResource,
    .attach = attach,
    .damage = damage,
    .frame = requestFrame,
    .set_opaque_region = ignoreRegion,
    .set_input_region = ignoreRegion,
    .commit = commit,
};

void ignoreRectangle(wl_client*, wl_resource*, std::int32_t, std::int32_t, std::int32_t, std::int32_t) {}

const struct wl_region_interface regionRequests = {
    .destroy = destroyResource,
    .add = ignoreRectangle,
    .subtract = ignoreRectangle,
};

// What is attached, damaged and requested is kept in the Server, not for each surface, so this
// serves a client that draws on one surface.
void createSurface(wl_client* client, wl_resource* compositor, std::uint32_t id) {
    wl_resource* surface = wl_resource_create(client, &wl_surface_interface, 1, id);
    wl_resource_set_implementation(surface, &surfaceRequests, &serverOf(compositor), forgetHeld<&Server::presented>);
}

void createRegion(wl_client* client, wl_resource* compositor, std::uint32_t id) {
    wl_resource* region = wl_resource_create(client, &wl_region_interface, 1, id);
    wl_resource_set_implementation(region, &regionRequests, &serverOf(compositor), nullptr);
}

const struct wl_compositor_interface compositorRequests = {
    .create_surface = createSurface,
    .create_region = createRegion,
};

// The keyboard and the pointer are on the presented surface, as on a screen
// that a person looks at.
void enter(Server& server) {
    // Called when a surface is presented and when a keyboard or pointer is made, so it works with
    // whichever of them exist by then; without a surface there is nothing to enter.
    if (server.presented == nullptr) return;
    if (server.keyboard != nullptr) {
        wl_array noKeys;
        wl_array_init(&noKeys);
        wl_keyboard_send_enter(server.keyboard, server.serial(), server.presented, &noKeys);
        wl_array_release(&noKeys);
    }
    if (server.pointer != nullptr) wl_pointer_send_enter(server.pointer, server.serial(), server.presented, 0, 0);
    // Counts once however many events went out, since the counts are only compared with each
    // other.
    server.countInput();
}

void setCursor(wl_client*, wl_resource*, std::uint32_t, wl_resource*, std::int32_t, std::int32_t) {}

const struct wl_pointer_interface pointerRequests = {.set_cursor = setCursor};

void getPointer(wl_client* client, wl_resource* seat, std::uint32_t id) {
    Server& server = serverOf(seat);
    server.pointer = wl_resource_create(client, &wl_pointer_interface, 1, id);
    wl_resource_set_implementation(server.pointer, &pointerRequests, &server, forgetHeld<&Server::pointer>);
    enter(server);
}

// No keymap of ours: weston then takes its own, as from a keyboard of its own.
void getKeyboard(wl_client* client, wl_resource* seat, std::uint32_t id) {
    Server& server = serverOf(seat);
    server.keyboard = wl_resource_create(client, &wl_keyboard_interface, 1, id);
    wl_resource_set_implementation(server.keyboard, nullptr, &server, forgetHeld<&Server::keyboard>);
    // The event must carry a descriptor even without a keymap. libwayland sends a duplicate, so
    // this one can be closed straight after.
    const int nothing = ::open("/dev/null", O_RDONLY | O_CLOEXEC);
    wl_keyboard_send_keymap(server.keyboard, WL_KEYBOARD_KEYMAP_FORMAT_NO_KEYMAP, nothing, 0);
    ::close(nothing);
    server.countInput();
    enter(server);
}

// The seat announces no touch, so asking for it is a protocol error, which ends the client's
// connection.
void getTouch(wl_client*, wl_resource* seat, std::uint32_t) {
    wl_resource_post_error(seat, WL_SEAT_ERROR_MISSING_CAPABILITY, "this seat has no touch");
}

const struct wl_seat_interface seatRequests = {
    .get_pointer = getPointer,
    .get_keyboard = getKeyboard,
    .get_touch = getTouch,
};

void bindSeat(wl_client* client, void* server, std::uint32_t, std::uint32_t id) {
    wl_resource* seat = wl_resource_create(client, &wl_seat_interface, 1, id);
    wl_resource_set_implementation(seat, &seatRequests, server, nullptr);
    wl_seat_send_capabilities(seat, WL_SEAT_CAPABILITY_POINTER | WL_SEAT_CAPABILITY_KEYBOARD);
}

// Weston's sharing sets up a seat it is told of before it knows its output,
// and crashes: the seat is announced once the screen is presented.
void present(wl_client*, wl_resource* shell, wl_resource* surface, std::uint32_t, wl_resource*) {
    Server& server = serverOf(shell);
    server.presented = surface;
    if (server.seat == nullptr) server.seat = wl_global_create(server.display, &wl_seat_interface, 1, &server, bindSeat);
    enter(server);
}

void presentForMode(wl_client* client, wl_resource* shell, wl_resource* surface, wl_resource* output, std::int32_t,
                    std::uint32_t id) {
    // Success is answered at once with no mode set, and the feedback is finished with after that
    // one event. The rest is an ordinary presentation, whose method and output are not looked at.
    wl_resource* feedback = wl_resource_create(client, &zwp_fullscreen_shell_mode_feedback_v1_interface, 1, id);
    wl_resource_set_implementation(feedback, nullptr, nullptr, nullptr);
    zwp_fullscreen_shell_mode_feedback_v1_send_mode_successful(feedback);
    wl_resource_destroy(feedback);
    present(client, shell, surface, 0, output);
}

const struct zwp_fullscreen_shell_v1_interface shellRequests = {
    .release = destroyResource,
    .present_surface = present,
    .present_surface_for_mode = presentForMode,
};

void bindCompositor(wl_client* client, void* server, std::uint32_t, std::uint32_t id) {
    wl_resource* compositor = wl_resource_create(client, &wl_compositor_interface, 1, id);
    wl_resource_set_implementation(compositor, &compositorRequests, server, nullptr);
}

// Weston's sharing reads nothing of the output: it only names it to the shell.
void bindOutput(wl_client* client, void* server, std::uint32_t, std::uint32_t id) {
    wl_resource* output = wl_resource_create(client, &wl_output_interface, 1, id);
    wl_resource_set_implementation(output, nullptr, server, nullptr);
}

void bindShell(wl_client* client, void* server, std::uint32_t, std::uint32_t id) {
    wl_resource* shell = wl_resource_create(client, &zwp_fullscreen_shell_v1_interface, 1, id);
    wl_resource_set_implementation(shell, &shellRequests, server, nullptr);
}

// Runs on the server's thread when the eventfd becomes readable, and works through the queue in
// the order of posting.
int runTasks(int fd, std::uint32_t, void* data) {
    Server& server = *static_cast<Server*>(data);
    std::uint64_t count;
    // One read takes the whole counter, and the next fails because the descriptor does not block,
    // which ends the loop. Emptying it before the queue is looked at loses no wake-up: a later
    // post makes it readable again.
    while (::read(fd, &count, sizeof count) > 0) {}
    for (;;) {
        std::function<void(Server&)> task;
        {
            // The lock covers only the taking of a task, so others can be posted while it runs.
            const std::lock_guard lock(server.tasksMutex);
            if (server.tasks.empty()) return 0;
            task = std::move(server.tasks.front());
            server.tasks.pop_front();
        }
        task(server);
    }
}

}  // namespace

// Sets everything up on the caller's thread and starts the server's thread last. From then on the
// Wayland objects are used on that thread alone, and the test reaches them through tasks.
ScreenShareHost::ScreenShareHost(int connection) : server_(std::make_unique<Server>()) {
    Server& server = *server_;
    server.display = wl_display_create();
    server.wakeUp = ::eventfd(0, EFD_CLOEXEC | EFD_NONBLOCK);
    // The client takes the descriptor over only if wl_client_create succeeds, and that is the last
    // condition, so on each failure it is still ours to close. The Server's destructor clears up
    // the rest.
    if (server.display == nullptr || server.wakeUp < 0 || wl_display_init_shm(server.display) != 0 ||
        wl_client_create(server.display, connection) == nullptr) {
        ::close(connection);
        throw std::runtime_error("cannot serve weston's screen share");
    }
    // No request is read before the loop runs, so weston finds these globals all there, though its
    // client was made first. The seat is left to present.
    wl_global_create(server.display, &wl_compositor_interface, 1, &server, bindCompositor);
    wl_global_create(server.display, &wl_output_interface, 1, &server, bindOutput);
    wl_global_create(server.display, &zwp_fullscreen_shell_v1_interface, 1, &server, bindShell);
    wl_event_loop* loop = wl_display_get_event_loop(server.display);
    // The timer is idle until a commit sets it.
    server.frameTimer = wl_event_loop_add_timer(loop, answerFrames, &server);
    server.tasksWaiting = wl_event_loop_add_fd(loop, server.wakeUp, WL_EVENT_READABLE, runTasks, &server);
    thread_ = std::thread([&server, loop] {
        while (!server.stopping) {
            // Dispatching waits without limit, so events must be flushed first or they could stay
            // in the buffer. Those that a task sends go out on the next turn.
            wl_display_flush_clients(server.display);
            wl_event_loop_dispatch(loop, -1);
        }
    });
}

ScreenShareHost::~ScreenShareHost() {
    // The task also wakes the loop from its wait, so that it sees the flag. After the join,
    // thread_ and then server_ are destroyed, so the Server outlives its thread.
    post([](Server& server) { server.stopping = true; });
    thread_.join();
}

void ScreenShareHost::post(std::function<void(Server&)> task) {
    {
        const std::lock_guard lock(server_->tasksMutex);
        // The task is queued before the eventfd is written, so the woken thread finds it.
        server_->tasks.push_back(std::move(task));
    }
    const std::uint64_t one = 1;
    if (::write(server_->wakeUp, &one, sizeof one) != sizeof one) throw std::runtime_error("cannot wake the screen share up");
}

void ScreenShareHost::run(const std::function<void(Server&)>& task) {
    std::promise<void> done;
    // The lambda may hold references to the caller's locals, as the caller waits below until it
    // has run. Called on the server's thread, this would wait for itself for ever.
    post([&](Server& server) {
        task(server);
        done.set_value();
    });
    done.get_future().get();
}

Image ScreenShareHost::screen() const {
    const std::lock_guard lock(server_->seenMutex);
    // The copy is made before the lock is let go, so the caller's image stays as it is when later
    // frames come.
    return server_->screen;
}

bool ScreenShareHost::seatInUse() const {
    const std::lock_guard lock(server_->seenMutex);
    // Any input makes this false again until weston has committed after a later answer: at 6 sent
    // and 5 shown it is false, at 6 and 6 true.
    return server_->seatTaken && server_->inputsShown == server_->inputsSent;
}

void ScreenShareHost::pressKey(std::uint32_t code) {
    run([code](Server& server) {
        // Without a keyboard the key is dropped silently, so a test waits for seatInUse before it
        // types.
        if (server.keyboard == nullptr) return;
        for (const auto state : {WL_KEYBOARD_KEY_STATE_PRESSED, WL_KEYBOARD_KEY_STATE_RELEASED})
            wl_keyboard_send_key(server.keyboard, server.serial(), server.now(), code, state);
        server.countInput();
    });
}

void ScreenShareHost::movePointer(int x, int y) {
    run([x, y](Server& server) {
        if (server.pointer == nullptr) return;
        // The presented surface shows weston's screen, so its coordinates are the screen's, sent
        // in 1/256ths of a pixel: 10 goes out as 2560.
        wl_pointer_send_motion(server.pointer, server.now(), wl_fixed_from_int(x), wl_fixed_from_int(y));
        server.countInput();
    });
}

// The button event carries no position: the click lands where the last motion or enter left the
// pointer.
void ScreenShareHost::clickLeft() {
    run([](Server& server) {
        if (server.pointer == nullptr) return;
        for (const auto state : {WL_POINTER_BUTTON_STATE_PRESSED, WL_POINTER_BUTTON_STATE_RELEASED})
            wl_pointer_send_button(server.pointer, server.serial(), server.now(), BTN_LEFT, state);
        server.countInput();
    });
}
