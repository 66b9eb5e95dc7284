// Localises, once when its view loads, the titles of up to fifteen objects
// of the view: the text set in the view is the key.
#ifndef DIALOGEXT_WIDGET_LOCALIZER_H
#define DIALOGEXT_WIDGET_LOCALIZER_H

#include "model/dialogext_export.h"

#include <platform/object.h>

#include <array>
#include <string>

class DIALOGEXT_API QV27T4W8_CLS_WidgetLocalizer : public platform::Object {
  public:
    static constexpr int kObjectCount = 15;
    QV27T4W8_CLS_WidgetLocalizer();
    void awakeFromNib() override { VH_initView(); }
    void VH_initView();
    // Title, else label, else string value; other objects are left alone.
    void localizeByClass(const platform::ObjectRef &object);
    std::string localize(const std::string &text) const;

  private:
    std::array<platform::WeakObject, kObjectCount> objects_;
};

#endif // DIALOGEXT_WIDGET_LOCALIZER_H
