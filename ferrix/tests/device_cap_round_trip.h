// Capabilities once more through the device capability document: stored in
// a new set, written as its DevCaps text, read back by a new set.
#ifndef FERRIX_TESTS_DEVICE_CAP_ROUND_TRIP_H
#define FERRIX_TESTS_DEVICE_CAP_ROUND_TRIP_H

#include "CapAttribute.h"
#include "DeviceCap.h"
#include "DeviceCapFactory.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

// The set read back (null when the text was refused); takes the
// capabilities over; text receives what was written.
inline std::unique_ptr<DeviceCap> throughDeviceCap(const std::vector<CapAttribute *> &capabilities,
                                                   std::string &text) {
    DeviceCapFactory factory;
    std::unique_ptr<DeviceCap> set(factory.newDeviceCap());
    for (CapAttribute *capability : capabilities) {
        if (set && set->set(capability->getName(), capability)) continue;
        ADD_FAILURE() << "not stored: " << capability->getName();
        delete capability;
    }
    text = set ? set->toString(false) : std::string();
    return std::unique_ptr<DeviceCap>(factory.newDeviceCap(text));
}

#endif // FERRIX_TESTS_DEVICE_CAP_ROUND_TRIP_H
