#include "controls/Diagnostics.h"

#include "features/CustomPaperSizeLoader.h"
#include "features/RemoveRegisterController.h"
#include "features/SPModel.h"
#include "model/MeasurementUnitConverter.h"
#include "model/Metadata.h"
#include "model/PPDStores.h"
#include "model/ValueChain.h"

#include <platform/ppd.h>

#include <algorithm>
#include <dirent.h>
#include <mutex>

namespace {

// The first "*.ppd" of a folder, in name order; "" without one.
std::string firstPpdIn(const std::string &directory) {
    std::vector<std::string> names;
    if (DIR *dir = opendir(directory.c_str())) {
        while (struct dirent *entry = readdir(dir)) {
            std::string name = entry->d_name;
            if (name.size() > 4 && name.compare(name.size() - 4, 4, ".ppd") == 0) names.push_back(name);
        }
        closedir(dir);
    }
    std::sort(names.begin(), names.end());
    return names.empty() ? std::string() : directory + "/" + names.front();
}

} // namespace

QV27T4W8_CLS_AppDelegateImpl::QV27T4W8_CLS_AppDelegateImpl(std::shared_ptr<PPD> ppd, BundlePtr mainBundle)
    : ppd_(std::move(ppd)), mainBundle_(std::move(mainBundle)) {}

// The opened PPD closes with the document.
QV27T4W8_CLS_AppDelegateImpl::~QV27T4W8_CLS_AppDelegateImpl() = default;

std::shared_ptr<QV27T4W8_CLS_AppDelegateImpl> QV27T4W8_CLS_AppDelegateImpl::initWithPPD(std::shared_ptr<PPD> ppd,
                                                                                       BundlePtr mainBundle) {
    return std::make_shared<QV27T4W8_CLS_AppDelegateImpl>(std::move(ppd), std::move(mainBundle));
}

std::shared_ptr<QV27T4W8_CLS_CapsDB> QV27T4W8_CLS_AppDelegateImpl::VH_createCapsDBWithModelName(const std::string &modelName) {
    if (!mainBundle_) return nullptr;
    auto db = QV27T4W8_CLS_CapsDB::capsDBWithBundle(*mainBundle_, nullptr, modelName);
    if (!db) return nullptr;
    if (db->hasItem("acc_specialtonerunit")) db->setValue(QV27T4W8_CLS_Value::valueWithString("on"), "acc_specialtonerunit");
    return db;
}

bool QV27T4W8_CLS_AppDelegateImpl::applicationWillFinishLaunching() {
    if (!mainBundle_) return false;
    const std::string path = firstPpdIn(mainBundle_->resourcesPath());
    if (!path.empty() && !document_) document_ = platform::PpdDocument::open(path);
    ppdFile_ = document_ ? document_->handle() : nullptr;
    if (!ppd_) ppd_ = PPD::ppdWithPPDStruct(ppdFile_);
    const std::string modelName = ppdFile_ ? platform::ppdAttributeValue(ppdFile_, "QXPsdModelName").value_or("") : "";
    auto db = VH_createCapsDBWithModelName(modelName);
    if (!db) return false;
    QV27T4W8_CLS_CustomPaperSizeLoader(ppd_).updateCapsDB(*db);
    QV27T4W8_CLS_HalftoneLoader(ppd_).updateCapsDB(*db);
    auto context = QV27T4W8_CLS_Metadata::sharedInstance();
    context->initWithCapsDB(db, shared_from_this(), mainBundle_, ppd_, QV27T4W8_CLS_SPModel::model());
    db->addItemObserver(shared_from_this(), &QV27T4W8_CLS_AppDelegateImpl::VH_updatePPDOption, "VH_updatePPDOption:");
    VH_updatePPDOption(db->itemList());
    for (const char *preset : {"watermark_presets", "color_presets", "specialtoner_presets"})
        QV27T4W8_CLS_RemoveRegisterController::updateCapsDBWithFirstDefaultDataSet(preset);
    context->anyDaemons().push_back(QV27T4W8_CLS_ChapterRefresh::start());
    for (auto &converter :
         QV27T4W8_CLS_MeasurementUnitConverter::registerConvertersWithPlistName("measurement_unit_prefixes", db, *mainBundle_))
        context->anyDaemons().push_back(converter);
    for (auto &chain : QV27T4W8_CLS_ValueChainDaemon::activateDaemonsWithBundle(*mainBundle_, db))
        context->anyDaemons().push_back(chain);
    return ppdFile_ != nullptr;
}

bool QV27T4W8_CLS_AppDelegateImpl::willChangePPDOptionKeyValue(const std::string &keyword, const std::string &choice) {
    if (!ppdFile_) return false;
    return platform::ppdMark(ppdFile_, keyword, choice) && platform::ppdConflictCount(ppdFile_) == 0;
}

const std::shared_ptr<QV27T4W8_CLS_PSDKeyLogger> &QV27T4W8_CLS_PSDKeyLogger::sharedInstance() {
    static std::once_flag once;
    static std::shared_ptr<QV27T4W8_CLS_PSDKeyLogger> logger;
    std::call_once(once, [] { logger = std::make_shared<QV27T4W8_CLS_PSDKeyLogger>(); });
    return logger;
}
