// Puts the watermark position back to the centre, one action per unit.
#ifndef DIALOGEXT_CENTERING_POSITION_CONTROLLER_H
#define DIALOGEXT_CENTERING_POSITION_CONTROLLER_H

#include "model/dialogext_export.h"

#include <platform/object.h>

#include <string>

class DIALOGEXT_API QV27T4W8_CLS_CenteringPositionController : public platform::Object {
  public:
    QV27T4W8_CLS_CenteringPositionController();
    void clearPosition(const std::string &itemName);
    void centeringPositionButtonMm(const platform::ObjectRef &sender);
    void centeringPositionButtonInch(const platform::ObjectRef &sender);
    void centeringPositionButtonPoint(const platform::ObjectRef &sender);

  private:
    void clearPair(const char *unit);
};

#endif // DIALOGEXT_CENTERING_POSITION_CONTROLLER_H
