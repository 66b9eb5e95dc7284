// The paper-size detection of the import: media dimensions in points to the
// NIMBIC paper-size value, through the standard sizes and the custom sizes
// the dialog defines. Dimensions that match no size reach the settings store
// as UNKNOWN_PAPER_SIZE, which the store's import check replaces by the
// item's default.
#ifndef NIMBIC_CHAINED_FILTER_MEDIA_SIZE_DETECTOR_H
#define NIMBIC_CHAINED_FILTER_MEDIA_SIZE_DETECTOR_H

#include "ChainedFilterBase.h"
#include "nimbic_export.h"

#include <boost/shared_ptr.hpp>

#include <map>
#include <string>

namespace JobObjectTree::ChainedFilter {

class NIMBIC_API MediaSizeMapImpl {
  public:
    enum MediaUnit { millimetre = 0, inch = 1, point = 2 };

    struct NIMBIC_API MediaDimension {
        // All sizes -1: the entry of the unknown size.
        MediaDimension();
        // The two numbers under their unit, converted to the other two.
        MediaDimension(double width, double height, MediaUnit unit, bool custom);
        // Within 0.8 mm; turned by 90 degrees only for custom sizes.
        bool operator==(const MediaDimension &other) const;

        double widthInch;
        double heightInch;
        double widthMm;
        double heightMm;
        double widthPoint;
        double heightPoint;
        MediaUnit unit;
        bool custom;
    };

    static boost::shared_ptr<MediaSizeMapImpl> getInstance();
    MediaSizeMapImpl();

    // The standard sizes in their order, then the unknown size.
    void registerPaprSize();
    // The standard sizes again, plus the custom sizes of the dialog's text
    // ("name:unit:width:length;" records). A record that cannot be read is
    // skipped; the rest are read.
    void registerCustomMediaInfo1_10(const std::wstring &text);
    void setCustomMediaInfo(const double &width, const double &height, const MediaUnit &unit);
    std::wstring getMediaName_point(double width, double height, bool custom) const;

    static const std::wstring UNKNOWN_PAPER_SIZE;

  private:
    insertorder_map<MediaDimension, std::wstring> m_sizes;
    static boost::shared_ptr<MediaSizeMapImpl> m_instance;
};

// Writes the paper-size value of a media object's dimensions.
class NIMBIC_API SetMediaSize : public ChainedFilterBase {
  public:
    explicit SetMediaSize(const std::wstring &item);
    ~SetMediaSize() override;
    std::vector<TreeNodeBase *> execute(TreeNodeBase *input, ResultMap *result) override;

  private:
    std::wstring m_item;
    std::map<std::wstring, std::wstring> m_noDimensions;
};

NIMBIC_API FilterPtr SetPaperSize(const std::wstring &item);
// Case-sensitive: "inch" anywhere is inches, else "point" points, else mm.
NIMBIC_API MediaSizeMapImpl::MediaUnit unitStr2MediaUnit(const std::string &text);

// Splits "name:unit:width:length" at sep; false when width or length is no
// whole number text.
template <class Text, class Number>
bool parsePaperRecordStr(const Text &record, const typename Text::value_type &sep, Text &name,
                         Text &unit, Number &width, Number &length);
extern template NIMBIC_API bool parsePaperRecordStr<std::string, double>(
    const std::string &, const char &, std::string &, std::string &, double &, double &);

} // namespace JobObjectTree::ChainedFilter

#endif // NIMBIC_CHAINED_FILTER_MEDIA_SIZE_DETECTOR_H
