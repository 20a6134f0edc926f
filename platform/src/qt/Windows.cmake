# Windows, list box, frame, application, handlers and fonts on Qt.
