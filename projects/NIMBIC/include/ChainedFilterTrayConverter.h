// The tray conversions of the import: JDF input trays and output bins to
// NIMBIC values. A tray or output bin they cannot map reaches the settings
// store as TrayNotFound, which the store's import check replaces by the
// item's default.
#ifndef NIMBIC_CHAINED_FILTER_TRAY_CONVERTER_H
#define NIMBIC_CHAINED_FILTER_TRAY_CONVERTER_H

#include "ChainedFilterSetNimbicItem.h"
#include "nimbic_export.h"

#include <boost/shared_ptr.hpp>

#include <map>
#include <string>

namespace JobObjectTree::ChainedFilter {

class NIMBIC_API InputTrayConverter : public ConverterBase {
  public:
    InputTrayConverter();
    ~InputTrayConverter() override;
    std::wstring operator()(const SheafAttrValTypes::SheafValueBase *value) override;

    static const std::wstring TrayNotFound;
};

class NIMBIC_API OutputTrayConverter : public ConverterBase {
  public:
    // A fixed underlying type: a mode outside the four is a value too.
    enum Mode : int { job = 0, folding = 1, binding = 2, trimming = 3 };
    explicit OutputTrayConverter(Mode mode);
    ~OutputTrayConverter() override;
    // "not supported" for a mode outside the four.
    std::wstring operator()(const SheafAttrValTypes::SheafValueBase *value) override;

    static const std::wstring TrayNotFound;

  private:
    Mode m_mode;
};

class NIMBIC_API InputTrayImpl {
  public:
    static boost::shared_ptr<InputTrayImpl> getInstance();
    InputTrayImpl();
    std::wstring convertIT(const std::string &tray) const;

  private:
    std::map<std::string, std::wstring> m_table;
    static boost::shared_ptr<InputTrayImpl> m_instance;
};

class NIMBIC_API OutputTrayImpl {
  public:
    static boost::shared_ptr<OutputTrayImpl> getInstance();
    OutputTrayImpl();
    std::wstring convertJob(const std::string &bin) const;
    std::wstring convertBinding(const std::string &bin) const;
    std::wstring convertFolding(const std::string &bin) const;
    std::wstring convertTrimming(const std::string &bin) const;
    // The bin "Booklet" follows the installed-option information of the
    // current import: the booklet processor's tray while it is reported on,
    // the finisher's booklet tray otherwise.
    void updateTrayInfo();

  private:
    std::map<std::string, std::wstring> m_job;
    std::map<std::string, std::wstring> m_binding;
    std::map<std::string, std::wstring> m_folding;
    std::map<std::string, std::wstring> m_trimming;
    static boost::shared_ptr<OutputTrayImpl> m_instance;
};

NIMBIC_API FilterPtr SetInputTray(const std::wstring &item);
NIMBIC_API FilterPtr SetOutputTray(const std::wstring &item, const OutputTrayConverter::Mode &mode);

} // namespace JobObjectTree::ChainedFilter

#endif // NIMBIC_CHAINED_FILTER_TRAY_CONVERTER_H
