/*
 * Holds print settings, sends command files to printers and applies option changes from a print
 * dialog. Settings are flattened into one option string in the syntax cupsParseOptions reads.
 * Commands go through the Printer interface, either to a CUPS queue or into a list kept in memory.
 * The dialog host works on the marked choices of the PPD, so an accepted change stays visible to
 * later calls.
 */
#include "platform/print_job.h"

#include <cups/cups.h>

namespace platform {

void PageFormat::setOrientation(Orientation orientation, bool locked) {
    orientation_ = orientation;
    orientationLocked_ = locked;
}

std::optional<std::string> PrintSettings::value(const std::string &key) const {
    auto it = values_.find(key);
    if (it == values_.end()) return std::nullopt;
    return it->second;
}

void PrintSettings::setValue(const std::string &key, const std::string &value, bool locked) {
    values_[key] = value;
    locked_[key] = locked;
}

bool PrintSettings::isLocked(const std::string &key) const {
    auto it = locked_.find(key);
    return it != locked_.end() && it->second;
}

std::string printSettingsToOptions(const PrintSettings &settings) {
    // cupsParseOptions' blanks; a quote or brace would open a quoted or
    // collection value, and a backslash escapes the byte after it. It reads
    // up to a NUL, so a name or value holding one cannot be passed at all.
    static const std::string kBlanks = " \t\n\v\f\r";
    // The explicit length keeps the NUL in the set; a plain literal would end before it.
    static const std::string kNameEnds = kBlanks + std::string("=\0", 2);
    static const std::string kEscaped = kBlanks + "\\'\"{}";
    std::string options;
    for (const auto &entry : settings.values()) {
        const std::string &name = entry.first;
        // Such an entry is skipped and the others are still passed.
        if (name.empty() || name[0] == '{' || name.find_first_of(kNameEnds) != std::string::npos ||
            entry.second.find('\0') != std::string::npos)
            continue;
        if (!options.empty()) options += ' ';
        options += name + '=';
        for (char c : entry.second) {
            if (kEscaped.find(c) != std::string::npos) options += '\\';
            options += c;
        }
    }
    return options;
}

PrintStatus PrintSession::validatePageFormat(PageFormat &) const { return valid_ ? kPrintOk : kPrintFailed; }

Printer::~Printer() = default;

// Creates the job, then sends the text as its single, last document. Once the job exists, a
// failure to start or write must cancel it, or an incomplete job would stay in the queue.
PrintStatus CupsPrinter::sendCommand(const std::string &text, const std::string &title) {
    lastError_.clear();
    int job = cupsCreateJob(CUPS_HTTP_DEFAULT, queue_.c_str(), title.c_str(), 0, nullptr);
    if (job <= 0) {
        lastError_ = cupsLastErrorString();
        return kPrintFailed;
    }
    if (cupsStartDocument(CUPS_HTTP_DEFAULT, queue_.c_str(), job, title.c_str(), CUPS_FORMAT_COMMAND,
                          1) != HTTP_STATUS_CONTINUE ||
        cupsWriteRequestData(CUPS_HTTP_DEFAULT, text.data(), text.size()) != HTTP_STATUS_CONTINUE) {
        // Taken before the clean-up calls, which can overwrite the last error of CUPS.
        lastError_ = cupsLastErrorString();
        cupsFinishDocument(CUPS_HTTP_DEFAULT, queue_.c_str());
        cupsCancelJob2(CUPS_HTTP_DEFAULT, queue_.c_str(), job, 0);
        return kPrintFailed;
    }
    // IPP success codes run up to this one, so a document accepted with ignored or conflicting
    // attributes still counts as sent.
    if (cupsFinishDocument(CUPS_HTTP_DEFAULT, queue_.c_str()) > IPP_STATUS_OK_CONFLICTING) {
        lastError_ = cupsLastErrorString();
        return kPrintFailed;
    }
    return kPrintOk;
}

// Records a command only when the configured status is success, as a failing printer would have
// taken nothing.
PrintStatus RecordingPrinter::sendCommand(const std::string &text, const std::string &title) {
    if (status_ == kPrintOk) commands_.push_back({text, title});
    return status_;
}

PrintDialogHost::~PrintDialogHost() = default;

PpdPrintDialogHost::PpdPrintDialogHost(std::shared_ptr<PpdDocument> ppd, std::shared_ptr<Printer> printer)
    : ppd_(std::move(ppd)), printer_(std::move(printer)) {}

bool PpdPrintDialogHost::willChangePPDOptionKeyValue(const std::string &option, const std::string &choice) {
    PpdHandle ppd = ppdFile();
    if (!ppdHasChoice(ppd, option, choice)) return false;
    // Read before marking, which replaces the option's current choice.
    auto previous = ppdMarkedChoice(ppd, option);
    int before = ppdConflictCount(ppd);
    ppdMark(ppd, option, choice);
    // Only an increase refuses the change, so conflicts that already existed do not block it: from
    // 1 to 1 passes, from 1 to 2 is undone.
    if (ppdConflictCount(ppd) > before) {
        if (previous) ppdMark(ppd, option, *previous);
        return false;
    }
    return true;
}

} // namespace platform
