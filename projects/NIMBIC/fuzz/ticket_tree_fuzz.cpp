// JDF text read into the import tree, then every path query and typed getter
// on what it holds. A text that is no ticket gives no tree; nothing may crash.
// The absolute queries need the tree of a JobTicketSetting, which reads a
// file: the input also goes through one of this process's own.
#include "JobObjectTree.h"
#include "JobTicketSetting.h"

#include <cstddef>
#include <cstdint>
#include <exception>
#include <stdexcept>
#include <cstdio>
#include <string>
#include <unistd.h>

using namespace JobObjectTree;
using nimbic_engine::JobTicketSetting;

namespace {

void readEveryKind(const JobTicketSetting::AttrValuePack &pack) {
    for (unsigned long i = 0; i <= pack.m_items.size(); ++i) {
        const auto attempt = [&](auto getter) {
            try {
                (pack.*getter)(i);
            } catch (const std::exception &) {
                // bad_cast for another kind, out_of_range past the end
            }
        };
        attempt(&JobTicketSetting::AttrValuePack::getAsBoolean);
        attempt(&JobTicketSetting::AttrValuePack::getAsInteger);
        attempt(&JobTicketSetting::AttrValuePack::getAsDouble);
        attempt(&JobTicketSetting::AttrValuePack::getAsIntegerList);
        attempt(&JobTicketSetting::AttrValuePack::getAsString);
        attempt(&JobTicketSetting::AttrValuePack::getAsDateTime);
        attempt(&JobTicketSetting::AttrValuePack::getAsTimePeriod);
        attempt(&JobTicketSetting::AttrValuePack::getAsModifyRecord);
        attempt(&JobTicketSetting::AttrValuePack::getAsRange);
        attempt(&JobTicketSetting::AttrValuePack::getAsRGBColor);
        attempt(&JobTicketSetting::AttrValuePack::getAsStartPage);
    }
    for (const auto &item : pack.m_items) {
        const SheafAttrValTypes::SheafValueBase *value = getValueBaseFromNode(wkptr2rawptr(item));
        try {
            if (value != nullptr) value->str();
        } catch (const std::exception &) {
            // a date-time beyond the calendar has no text
        }
    }
}

void walk(const JobTicketSetting &setting, const JobTicketSetting::NodeHandle &node,
          const std::string &path, int depth) {
    if (depth > 16) return;
    readEveryKind(setting.getParamAttrByRelPath(node, nullptr));
    for (const std::string &name : wkptr2rawptr(node) != nullptr
                                       ? static_cast<ObjectNode *>(wkptr2rawptr(node))->getAttrNameList()
                                       : std::list<std::string>()) {
        readEveryKind(setting.getParamAttrByAbsPath(path.c_str(), name.c_str()));
        const std::string childPath = (path == "/" ? "/" : path + "/") + name;
        for (const auto &child : setting.getObjPathByRelPath(node, name.c_str()))
            walk(setting, child, childPath, depth + 1);
        setting.getObjPathByAbsPath(childPath.c_str());
    }
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size) {
    const std::string text(reinterpret_cast<const char *>(data), size);
    try {
        JobObjectTreeFactory factory(text);
        const boost::shared_ptr<ObjectNode> root = factory.createJobObjTree();
        if (!root) return 0;
        JobTicketSetting empty;
        walk(empty, boost::static_pointer_cast<TreeNodeBase>(root), "/", 0);
    } catch (const std::domain_error &) {
        return 0; // the empty text
    }

    static const std::string path = "/tmp/ticket_tree_fuzz_" + std::to_string(::getpid()) + ".jdf";
    FILE *file = std::fopen(path.c_str(), "wb");
    if (file == nullptr) return 0;
    std::fwrite(data, 1, size, file);
    std::fclose(file);
    try {
        const std::wstring widePath(path.begin(), path.end());
        JobTicketSetting setting(widePath.c_str());
        walk(setting, boost::static_pointer_cast<TreeNodeBase>(setting.getRootNode()), "/", 0);
    } catch (const std::domain_error &) {
        // a NUL byte can end the text the file gives
    }
    std::remove(path.c_str());
    return 0;
}
