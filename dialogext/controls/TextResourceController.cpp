/*
 * Fills a text view, once on waking, with the contents of a "txt" resource from the shared bundle.
 */
#include "controls/Diagnostics.h"

#include "model/Metadata.h"

#include <fstream>
#include <sstream>

namespace {
// Registration happens during static initialisation, before any code asks for the constant.
const bool kRegistered =
    (platform::register_class<QV27T4W8_CLS_TextResourceController>("QV27T4W8_CLS_TextResourceController"), true);
} // namespace

QV27T4W8_CLS_TextResourceController::QV27T4W8_CLS_TextResourceController() {
    declareClass("QV27T4W8_CLS_TextResourceController");
    addAttribute("textView", [this](const platform::Value &v) { textView_ = v.as<platform::TextView>(); },
                 [this] { return platform::Value(textView_.lock()); });
    addAttribute("resourceName", [this](const platform::Value &v) { resourceName_ = v.toString(); },
                 [this] { return platform::Value(resourceName_); });
}

void QV27T4W8_CLS_TextResourceController::awakeFromNib() {
    // The view is held weakly, so this lock keeps it alive until the text is set.
    auto view = textView_.lock();
    auto bundle = QV27T4W8_CLS_Metadata::sharedInstance()->bundle();
    auto path = bundle && !resourceName_.empty() ? bundle->pathForResource(resourceName_, "txt") : std::nullopt;
    // With no view, no bundle, an empty name or no such resource, the view keeps the text it had.
    if (!view || !path) return;
    std::ifstream file(*path, std::ios::binary);
    std::ostringstream text;
    text << file.rdbuf();
    view->setString(text.str());
}
