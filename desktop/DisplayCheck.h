#pragma once

#include <QString>
#include <memory>

struct xcb_connection_t;

namespace Desktop {

// What the command line chose for Qt: its -platform and its -display (X11);
// empty where the environment decides, as it does for Qt.
struct DisplayChoice {
    QString platform;
    QString xDisplay;
};

// Whether a window can be opened, found before Qt tries: the displays are
// tried in the order Qt's platform plugins would (the one -platform names, or
// those QT_QPA_PLATFORM lists, or Wayland when WAYLAND_DISPLAY or the session
// says so, then X11),
// so that a display that is named but gone or refuses us is told in one line
// instead of Qt's abort. Reads the process's environment, as Qt does.
class DisplayCheck {
  public:
    explicit DisplayCheck(const DisplayChoice& choice = {});

    // Why no window can be opened, or empty when one can: each display tried
    // and why it failed, in one line without the program's name.
    const QString& Unreachable() const { return m_unreachable; }

  private:
    struct XCloser {
        void operator()(xcb_connection_t* connection) const;
    };

    QString m_unreachable;
    // The X connection that answered, open as long as the check lives: an X
    // server that resets when its last client leaves (Xvfb, a bare xinit)
    // would turn Qt away for a moment if this one were the last. End the
    // check once Qt has its own connection.
    std::unique_ptr<xcb_connection_t, XCloser> m_xConnection;
};

} // namespace Desktop
