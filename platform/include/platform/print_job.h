// The print job the dialog edits: its print settings, page format,
// session and printer, and the host that hands them to a dialog plug-in.
#ifndef PLATFORM_PRINT_JOB_H
#define PLATFORM_PRINT_JOB_H

#include "platform/ppd.h"

#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace platform {

// Status of a printing call: 0 is success.
using PrintStatus = int;
const PrintStatus kPrintOk = 0;
const PrintStatus kPrintFailed = -1;

enum class Orientation { Portrait = 1, Landscape = 2, ReversePortrait = 3, ReverseLandscape = 4 };

// A paper of the job; ppdName is none for a custom paper.
struct Paper {
    std::optional<std::string> ppdName;
    std::string displayName;
    double width = 0;  // points
    double height = 0; // points
};

class PageFormat {
  public:
    Orientation orientation() const { return orientation_; }
    void setOrientation(Orientation orientation, bool locked = false);
    bool orientationLocked() const { return orientationLocked_; }
    // None when the format carries no paper.
    const std::optional<Paper> &paper() const { return paper_; }
    void setPaper(std::optional<Paper> paper) { paper_ = std::move(paper); }

  private:
    Orientation orientation_ = Orientation::Portrait;
    bool orientationLocked_ = false;
    std::optional<Paper> paper_;
};

class PrintSettings {
  public:
    std::optional<int> copies() const { return copies_; }
    void setCopies(std::optional<int> copies) { copies_ = copies; }
    std::optional<bool> collate() const { return collate_; }
    void setCollate(bool collate) { collate_ = collate; }
    // Values under keys; none when absent.
    std::optional<std::string> value(const std::string &key) const;
    void setValue(const std::string &key, const std::string &value, bool locked = false);
    bool isLocked(const std::string &key) const;
    const std::map<std::string, std::string> &values() const { return values_; }

  private:
    std::optional<int> copies_ = 1;
    std::optional<bool> collate_ = true;
    std::map<std::string, std::string> values_;
    std::map<std::string, bool> locked_;
};

// The print-job options text of the settings' values: "name=value" pairs,
// blank-separated, that libcups' cupsParseOptions reads back into the same
// names and values. A blank, quote, backslash or brace in a value is
// escaped with a backslash; a setting it could not read back (a name empty,
// holding a blank or "=" or starting with "{"; a NUL in name or value) is
// left out.
std::string printSettingsToOptions(const PrintSettings &settings);

class PrintSession {
  public:
    // Checks a page format against the session; a session can be made to
    // refuse every format (a dialog whose printer went away).
    PrintStatus validatePageFormat(PageFormat &format) const;
    void setValid(bool valid) { valid_ = valid; }

  private:
    bool valid_ = true;
};

class Printer {
  public:
    virtual ~Printer();
    virtual std::string name() const = 0;
    // Submits text as a command job titled title; kPrintOk when sent.
    virtual PrintStatus sendCommand(const std::string &text, const std::string &title) = 0;
};

// A queue of the local scheduler, reached through libcups.
class CupsPrinter : public Printer {
  public:
    explicit CupsPrinter(std::string queue) : queue_(std::move(queue)) {}
    std::string name() const override { return queue_; }
    // cupsCreateJob, then one "application/vnd.cups-command" document.
    PrintStatus sendCommand(const std::string &text, const std::string &title) override;
    // The scheduler's message of the last failed send.
    const std::string &lastError() const { return lastError_; }

  private:
    std::string queue_;
    std::string lastError_;
};

// Keeps what it is sent, for tests and headless runs.
class RecordingPrinter : public Printer {
  public:
    struct Command {
        std::string text;
        std::string title;
    };
    explicit RecordingPrinter(std::string name = "recording") : name_(std::move(name)) {}
    std::string name() const override { return name_; }
    PrintStatus sendCommand(const std::string &text, const std::string &title) override;
    const std::vector<Command> &commands() const { return commands_; }
    // The status every later send answers (and a failed send records nothing).
    void setStatus(PrintStatus status) { status_ = status; }

  private:
    std::string name_;
    std::vector<Command> commands_;
    PrintStatus status_ = kPrintOk;
};

// The object a print dialog hands its plug-ins with each panel request.
class PrintDialogHost {
  public:
    virtual ~PrintDialogHost();
    virtual PpdHandle ppdFile() const = 0;
    virtual PrintSession *printSession() = 0;
    virtual PrintSettings *printSettings() = 0;
    virtual PageFormat *pageFormat() = 0;
    virtual Printer *printer() = 0;
    // Marks a choice of a PPD option; false when refused.
    virtual bool willChangePPDOptionKeyValue(const std::string &option, const std::string &choice) = 0;
};

// A host over a real PPD: marks choices with libcups and refuses an
// unknown choice or one that brings a new conflict under the PPD's
// constraints (the old choice is marked again).
class PpdPrintDialogHost : public PrintDialogHost {
  public:
    PpdPrintDialogHost(std::shared_ptr<PpdDocument> ppd, std::shared_ptr<Printer> printer);
    PpdHandle ppdFile() const override { return ppd_ ? ppd_->handle() : nullptr; }
    PrintSession *printSession() override { return &session_; }
    PrintSettings *printSettings() override { return &settings_; }
    PageFormat *pageFormat() override { return &pageFormat_; }
    Printer *printer() override { return printer_.get(); }
    bool willChangePPDOptionKeyValue(const std::string &option, const std::string &choice) override;
  private:
    std::shared_ptr<PpdDocument> ppd_;
    std::shared_ptr<Printer> printer_;
    PrintSession session_;
    PrintSettings settings_;
    PageFormat pageFormat_;
};

} // namespace platform

#endif // PLATFORM_PRINT_JOB_H
