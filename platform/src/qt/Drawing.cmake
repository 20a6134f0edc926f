# The painting presentation space and WinDrawText on Qt.
