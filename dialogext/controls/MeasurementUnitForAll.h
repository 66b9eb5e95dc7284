// A container whose actions set the unit of every unit selector inside it.
#ifndef DIALOGEXT_MEASUREMENT_UNIT_FOR_ALL_H
#define DIALOGEXT_MEASUREMENT_UNIT_FOR_ALL_H

#include "model/Value.h"
#include "model/dialogext_export.h"

#include <platform/view.h>

#include <memory>
#include <string>
#include <vector>

class DIALOGEXT_API QV27T4W8_CLS_MeasurementUnitForAll : public platform::View {
  public:
    QV27T4W8_CLS_MeasurementUnitForAll();
    void mmForAll(const platform::ObjectRef &sender);
    void inchForAll(const platform::ObjectRef &sender);
    void pointForAll(const platform::ObjectRef &sender);
    // One write, and so one constraint pass and batch, per collected name.
    void setForAll(const ValuePtr &value);
    // Depth first in sub-view order; every set name is taken (the database
    // refuses what it lacks) and the walk always goes into sub-views.
    static std::vector<std::string>
    VH_collectItemNamesRecursively(const std::vector<std::shared_ptr<platform::View>> &views);
};

#endif // DIALOGEXT_MEASUREMENT_UNIT_FOR_ALL_H
