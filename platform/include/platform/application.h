// The application's modal runs and mouse events, alerts, open and save
// panels and the help manager. Nothing here waits for a person: a test
// registers a driver that acts inside each modal run and responders that
// answer alerts and panels; without them a run ends at once and says so.
#ifndef PLATFORM_APPLICATION_H
#define PLATFORM_APPLICATION_H

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "platform/controls.h"

namespace platform {

// Answers of modal runs.
constexpr long kModalResponseStop = -1000;
constexpr long kModalResponseAbort = -1001;
constexpr long kModalResponseCancel = 0;
constexpr long kModalResponseOK = 1;
// An alert answers the first button added with this, the next with one more.
constexpr long kAlertFirstButtonReturn = 1000;
constexpr long kAlertSecondButtonReturn = 1001;
constexpr long kAlertThirdButtonReturn = 1002;

enum class EventType { LeftMouseDown, RightMouseDown };
constexpr unsigned kLeftMouseDownMask = 1u << 0;
constexpr unsigned kRightMouseDownMask = 1u << 1;

struct Event {
    EventType type;
    std::weak_ptr<Window> window;
    Point locationInWindow;
};

class Application {
  public:
    using ModalDriver = std::function<void(Window &)>;
    // Answers whether the event goes on to the view it hits.
    using Monitor = std::function<bool(const Event &)>;

    static Application &shared();

    std::shared_ptr<Window> keyWindow() const { return keyWindow_.lock(); }
    void setKeyWindow(const std::shared_ptr<Window> &window) { keyWindow_ = window; }

    // Runs a window modally: the window becomes key and visible, the driver
    // runs with it, and the run answers the code given to stopModal... A
    // run the driver leaves unstopped, a run without a driver, and a run
    // nested too deep end at once with kModalResponseAbort and a line on
    // standard error naming the window.
    long runModalForWindow(const std::shared_ptr<Window> &window);
    void stopModal() { stopModalWithCode(kModalResponseStop); }
    void stopModalWithCode(long code);
    std::shared_ptr<Window> modalWindow() const;
    long modalDepth() const { return static_cast<long>(sessions_.size()); }
    void setModalDriver(ModalDriver driver) { driver_ = std::move(driver); }
    // Why the last run ended, as written to standard error ("" when stopped).
    const std::string &lastModalNote() const { return note_; }

    // Local monitors of the application's own events, run in the order
    // added before the event reaches the view it hits.
    int addLocalMonitorForEvents(unsigned mask, Monitor monitor);
    void removeMonitor(int token);
    // A mouse-down at a point of a window: the monitors run, then the view
    // the point hits gets mouseDown. Answers the view hit (nothing when the
    // point hits none or a monitor stopped the event).
    std::shared_ptr<View> sendMouseDown(const std::shared_ptr<Window> &window, Point locationInWindow,
                                        bool rightButton = false);
    // A left click at the middle of a view that is in a window.
    std::shared_ptr<View> click(const std::shared_ptr<View> &view);

  private:
    struct Session {
        std::weak_ptr<Window> window;
        bool stopped = false;
        long code = kModalResponseAbort;
    };
    struct MonitorEntry {
        int token;
        unsigned mask;
        Monitor monitor;
    };
    std::weak_ptr<Window> keyWindow_;
    std::vector<Session> sessions_;
    ModalDriver driver_;
    std::string note_;
    std::vector<MonitorEntry> monitors_;
    int nextToken_ = 1;
};

// A modal alert. runModal records the alert and answers the button the
// test's responder chose (the first button when there is no responder).
class Alert : public Object {
  public:
    using Responder = std::function<long(const Alert &)>; // answers a button index

    struct Record {
        std::string messageText;
        std::vector<std::string> buttons;
        std::string informativeText;
        std::string icon;
        double width;
        long answer;
    };

    Alert();
    // The classic form: empty button titles are left out.
    static std::shared_ptr<Alert> withMessage(const std::string &message, const std::string &defaultButton,
                                              const std::string &alternateButton,
                                              const std::string &otherButton, const std::string &informative);

    const std::string &messageText() const { return message_; }
    void setMessageText(const std::string &text) { message_ = text; }
    const std::string &informativeText() const { return informative_; }
    void setInformativeText(const std::string &text) { informative_ = text; }
    const std::vector<std::string> &buttons() const { return buttons_; }
    void addButton(const std::string &title) { buttons_.push_back(title); }
    std::shared_ptr<Image> icon() const { return icon_; }
    void setIcon(const std::shared_ptr<Image> &icon) { icon_ = icon; }
    // The alert's width; widened alerts set more than the standard one.
    double width() const { return width_; }
    void setWidth(double width) { width_ = width; }

    // kAlertFirstButtonReturn + the index of the chosen button.
    long runModal();

    static void setResponder(Responder responder);
    static const std::vector<Record> &history();
    static void clearHistory();

  private:
    std::string message_;
    std::string informative_;
    std::vector<std::string> buttons_;
    std::shared_ptr<Image> icon_;
    double width_ = 420;
};

// An open or a save panel: records its settings, and answers the path the
// test's responder chose, or cancel (also when there is no responder).
class FilePanel : public Object {
  public:
    enum class Kind { Open, Save };
    using Responder = std::function<std::optional<std::string>(const FilePanel &)>;

    explicit FilePanel(Kind kind = Kind::Open);
    static std::shared_ptr<FilePanel> openPanel();
    static std::shared_ptr<FilePanel> savePanel();

    Kind kind() const { return kind_; }
    std::string title, message, prompt, directory, nameFieldValue;
    std::vector<std::string> allowedFileTypes;
    bool canChooseFiles = true;
    bool canChooseDirectories = false;
    bool allowsMultipleSelection = false;
    bool canCreateDirectories = true;

    // kModalResponseOK with path() set, or kModalResponseCancel.
    long runModal();
    const std::string &path() const { return path_; }

    static void setResponder(Responder responder);
    // Copies of the panels run so far, newest last.
    static const std::vector<FilePanel> &history();
    static void clearHistory();

    FilePanel(const FilePanel &other);

  private:
    Kind kind_;
    std::string path_;
};

// Records help-book registrations and anchor look-ups.

} // namespace platform

#endif // PLATFORM_APPLICATION_H
