// Property lists stored in the PPD: compressed, base64-encoded and split
// over the numbered keywords K.0, K.1, ... up to an empty one; and the
// command that asks the queue's filter to store one.
#ifndef DIALOGEXT_DYNAMIC_PPD_H
#define DIALOGEXT_DYNAMIC_PPD_H

#include "model/PPD.h"
#include "model/dialogext_export.h"

#include <platform/print_job.h>
#include <platform/property_list.h>

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

using Bytes = std::vector<std::uint8_t>;

class DIALOGEXT_API QV27T4W8_CLS_DynamicPPDReader {
  public:
    explicit QV27T4W8_CLS_DynamicPPDReader(std::shared_ptr<PPD> ppd) : ppd_(std::move(ppd)) {}
    static std::shared_ptr<QV27T4W8_CLS_DynamicPPDReader> initWithPPDObject(std::shared_ptr<PPD> ppd);
    static std::shared_ptr<QV27T4W8_CLS_DynamicPPDReader> initWithPPDFile(platform::PpdHandle ppdFile);
    static std::shared_ptr<QV27T4W8_CLS_DynamicPPDReader> readerWithPPDObject(std::shared_ptr<PPD> ppd);
    static std::shared_ptr<QV27T4W8_CLS_DynamicPPDReader> readerWithPPD(platform::PpdHandle ppdFile);

    const std::shared_ptr<PPD> &ppd() const { return ppd_; }
    void setPpd(std::shared_ptr<PPD> ppd) { ppd_ = std::move(ppd); }

    // The decoded and inflated bytes of keyword key; none when the chain
    // is incomplete or the bytes cannot be decoded.
    std::optional<Bytes> dataForPPDKey(const std::string &key) const;
    // The property list stored under key, root unchanged; none when absent.
    std::optional<platform::PropertyList> arrayForPPDKey(const std::string &key) const;
    std::optional<platform::PropertyList> dictionaryForPPDKey(const std::string &key) const;
    // The entries of "QXMedia" with a non-empty "media-id" text, in order.
    std::vector<platform::PropertyList> validMediaCatalog() const;

    // The pieces K.0, K.1, ... joined up to the first empty one; none when
    // a keyword is missing before it.
    static std::optional<std::string> VH_combinedPPDValueForKey(const std::string &key,
                                                                const std::shared_ptr<PPD> &ppd);
    // Base64 up to the first character outside the alphabet; none for a
    // text with characters outside ASCII.
    static std::optional<Bytes> decodeBase64String(const std::string &text);
    // One zlib stream inflated; none (with one line on standard error) on
    // a decompression error or beyond kMaxInflatedBytes.
    static std::optional<Bytes> decompressByteData(const Bytes &bytes);
    static const std::size_t kMaxInflatedBytes;

  private:
    std::optional<platform::PropertyList> propertyListForPPDKey(const std::string &key) const;
    std::shared_ptr<PPD> ppd_;
};

class DIALOGEXT_API QV27T4W8_CLS_DynamicPPDWriter {
  public:
    explicit QV27T4W8_CLS_DynamicPPDWriter(std::shared_ptr<PPD> ppdObject) : ppdObject_(std::move(ppdObject)) {}
    // None without a PPD wrapper.
    static std::shared_ptr<QV27T4W8_CLS_DynamicPPDWriter> initWithPPDObject(std::shared_ptr<PPD> ppd);
    static std::shared_ptr<QV27T4W8_CLS_DynamicPPDWriter> initWithPPDFile(platform::PpdHandle ppdFile);
    static std::shared_ptr<QV27T4W8_CLS_DynamicPPDWriter> writerWithPPDObject(std::shared_ptr<PPD> ppd);
    static std::shared_ptr<QV27T4W8_CLS_DynamicPPDWriter> writerWithPPDFile(platform::PpdHandle ppdFile);

    const std::shared_ptr<PPD> &ppdObject() const { return ppdObject_; }

    // Sends the store command for key to the printer; true exactly when a
    // printer and a title are given, the text could be built and the send
    // succeeded.
    bool writePPDForPPDKey(const std::string &key, const platform::PropertyList &propertyList,
                           const std::string &jobTitle, platform::Printer *printer) const;
    // The same titled "Update PPD".
    bool writePPDForPPDKey(const std::string &key, const platform::PropertyList &propertyList,
                           platform::Printer *printer) const;

    // "<prefix>.StoreUserPresets K\n" and the XML property list; none when
    // the list cannot be serialised or K is no valid PPD main keyword.
    static std::optional<std::string> VH_commandStringWithPPDKey(const std::string &key,
                                                                 const platform::PropertyList &propertyList);
    // The command word before the keyword.
    static std::string storeUserPresetsCommand();
    // 1 to 40 printable ASCII characters without ':' '/' '*' or '"'.
    static bool isValidMainKeyword(const std::string &key);

  private:
    std::shared_ptr<PPD> ppdObject_;
};

#endif // DIALOGEXT_DYNAMIC_PPD_H
