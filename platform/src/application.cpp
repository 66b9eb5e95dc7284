#include "platform/application.h"

#include <cstdio>

#include "platform/notifications.h"

namespace platform {

namespace {

// Nested modal runs deeper than this end at once: a driver that opens its
// own window again cannot recurse for ever.
constexpr std::size_t kMaxModalDepth = 32;

Alert::Responder &alert_responder() {
    static Alert::Responder responder;
    return responder;
}

std::vector<Alert::Record> &alert_history() {
    static std::vector<Alert::Record> history;
    return history;
}

FilePanel::Responder &panel_responder() {
    static FilePanel::Responder responder;
    return responder;
}

std::vector<FilePanel> &panel_history() {
    static std::vector<FilePanel> history;
    return history;
}

} // namespace

void Window::makeKeyAndOrderFront() {
    visible_ = true;
    closed_ = false;
    Application::shared().setKeyWindow(std::static_pointer_cast<Window>(shared_from_this()));
}

void Window::close() {
    if (closed_) return;
    // Kept alive while the delegate and observers hear of the close.
    auto self = std::static_pointer_cast<Window>(shared_from_this());
    if (auto d = delegate()) d->windowWillClose(*this);
    NotificationCenter::defaultCenter().post(kWindowWillClose, self);
    visible_ = false;
    closed_ = true;
    Application &app = Application::shared();
    if (app.keyWindow() == self) app.setKeyWindow(nullptr);
}

Application &Application::shared() {
    static Application app;
    return app;
}

long Application::runModalForWindow(const std::shared_ptr<Window> &window) {
    if (!window) return kModalResponseAbort;
    const std::string name = "modal run of window \"" + window->title() + "\"";
    if (!driver_ || sessions_.size() >= kMaxModalDepth) {
        note_ = name + (driver_ ? " ended at once: runs nested too deep" : " ended at once: no driver");
        std::fprintf(stderr, "%s\n", note_.c_str());
        return kModalResponseAbort;
    }
    const std::shared_ptr<Window> previousKey = keyWindow();
    sessions_.push_back(Session{window, false, kModalResponseAbort});
    const std::size_t depth = sessions_.size();
    window->makeKeyAndOrderFront();
    // A copy: the driver may replace itself.
    const ModalDriver driver = driver_;
    driver(*window);
    const Session session = sessions_[depth - 1];
    sessions_.resize(depth - 1);
    if (previousKey && !previousKey->isClosed()) setKeyWindow(previousKey);
    if (!session.stopped) {
        note_ = name + " ended: the driver did not stop it";
        std::fprintf(stderr, "%s\n", note_.c_str());
        return kModalResponseAbort;
    }
    note_.clear();
    return session.code;
}

void Application::stopModalWithCode(long code) {
    if (sessions_.empty()) return;
    Session &s = sessions_.back();
    if (s.stopped) return;
    s.stopped = true;
    s.code = code;
}

std::shared_ptr<Window> Application::modalWindow() const {
    return sessions_.empty() ? nullptr : sessions_.back().window.lock();
}

int Application::addLocalMonitorForEvents(unsigned mask, Monitor monitor) {
    const int token = nextToken_++;
    monitors_.push_back(MonitorEntry{token, mask, std::move(monitor)});
    return token;
}

void Application::removeMonitor(int token) {
    for (auto it = monitors_.begin(); it != monitors_.end(); ++it)
        if (it->token == token) {
            monitors_.erase(it);
            return;
        }
}

std::shared_ptr<View> Application::sendMouseDown(const std::shared_ptr<Window> &window, Point location,
                                                 bool rightButton) {
    if (!window) return nullptr;
    const Event event{rightButton ? EventType::RightMouseDown : EventType::LeftMouseDown, window, location};
    const unsigned bit = rightButton ? kRightMouseDownMask : kLeftMouseDownMask;
    const std::vector<MonitorEntry> now = monitors_;
    for (const MonitorEntry &m : now)
        if ((m.mask & bit) && !m.monitor(event)) return nullptr;
    auto content = window->contentView();
    if (!content) return nullptr;
    auto hit = content->hitTest(location);
    if (hit) hit->mouseDown(location, rightButton);
    return hit;
}

std::shared_ptr<View> Application::click(const std::shared_ptr<View> &view) {
    if (!view) return nullptr;
    auto window = view->window();
    if (!window) return nullptr;
    const Point middle = view->convertPointToView(Point{view->bounds().midX(), view->bounds().midY()}, nullptr);
    return sendMouseDown(window, middle, false);
}

Alert::Alert() { declareClass("Alert"); }

std::shared_ptr<Alert> Alert::withMessage(const std::string &message, const std::string &defaultButton,
                                          const std::string &alternateButton, const std::string &otherButton,
                                          const std::string &informative) {
    auto alert = std::make_shared<Alert>();
    alert->message_ = message;
    alert->informative_ = informative;
    for (const std::string *b : {&defaultButton, &alternateButton, &otherButton})
        if (!b->empty()) alert->buttons_.push_back(*b);
    return alert;
}

long Alert::runModal() {
    const std::vector<std::string> shown = buttons_.empty() ? std::vector<std::string>{"OK"} : buttons_;
    long answer = 0;
    if (alert_responder()) {
        // Copied: the responder may show an alert of its own.
        const Responder responder = alert_responder();
        answer = responder(*this);
    }
    if (answer < 0 || answer >= static_cast<long>(shown.size())) answer = 0;
    alert_history().push_back(Record{message_, shown, informative_, icon_ ? icon_->name() : std::string(),
                                     width_, answer});
    return kAlertFirstButtonReturn + answer;
}

void Alert::setResponder(Responder responder) { alert_responder() = std::move(responder); }
const std::vector<Alert::Record> &Alert::history() { return alert_history(); }
void Alert::clearHistory() { alert_history().clear(); }

FilePanel::FilePanel(Kind kind) : kind_(kind) { declareClass(kind == Kind::Open ? "OpenPanel" : "SavePanel"); }

FilePanel::FilePanel(const FilePanel &other)
    : Object(), title(other.title), message(other.message), prompt(other.prompt), directory(other.directory),
      nameFieldValue(other.nameFieldValue), allowedFileTypes(other.allowedFileTypes),
      canChooseFiles(other.canChooseFiles), canChooseDirectories(other.canChooseDirectories),
      allowsMultipleSelection(other.allowsMultipleSelection), canCreateDirectories(other.canCreateDirectories),
      kind_(other.kind_), path_(other.path_) {
    declareClass(kind_ == Kind::Open ? "OpenPanel" : "SavePanel");
}

std::shared_ptr<FilePanel> FilePanel::openPanel() { return std::make_shared<FilePanel>(Kind::Open); }
std::shared_ptr<FilePanel> FilePanel::savePanel() { return std::make_shared<FilePanel>(Kind::Save); }

long FilePanel::runModal() {
    std::optional<std::string> chosen;
    if (panel_responder()) {
        const Responder responder = panel_responder();
        chosen = responder(*this);
    }
    path_ = chosen ? *chosen : std::string();
    panel_history().push_back(*this);
    return chosen ? kModalResponseOK : kModalResponseCancel;
}

void FilePanel::setResponder(Responder responder) { panel_responder() = std::move(responder); }
const std::vector<FilePanel> &FilePanel::history() { return panel_history(); }
void FilePanel::clearHistory() { panel_history().clear(); }


} // namespace platform
