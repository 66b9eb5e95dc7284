// CapInsertSheetType - one insert-sheet or interleave-sheet definition, made
// of six component capabilities; the interleaves flag says the definition
// applies to every page (pages 0 ~ -1) and is never reset.
//
// A setter takes over the component it is given; a component stored before
// is deleted, unless the same one is given again. A refused component stays
// the caller's.
#ifndef FERRIX_CAP_INSERT_SHEET_TYPE_H
#define FERRIX_CAP_INSERT_SHEET_TYPE_H

#include "ferrix_export.h"

#include "CapAttribute.h"
#include "CapIntegerType.h"
#include "CapJtObjType.h"

class FERRIX_API CapInsertSheetType : public CapAttribute {
  public:
    CapInsertSheetType();
    ~CapInsertSheetType() override;

    bool isInterleaves() const;
    CapIntegerType *getInsertSheetPages() const;
    CapIntegerType *getInsertSheetSheets() const;
    CapIntegerType *getInsertSheetPosition() const;
    CapIntegerType *getInsertSheetCopies() const;
    CapIntegerType *getInsertSheetContent() const;
    CapJtObjType *getInsertSheetMedia() const;

    // Null does nothing. Throws JtRuntimeException code 2 for more than one
    // range once the definition interleaves, and when sheets are set.
    void setInsertSheetPages(CapIntegerType *pages);
    // Null does nothing. Throws JtRuntimeException code 2 when pages are set.
    void setInsertSheetSheets(CapIntegerType *sheets);
    void setInsertSheetPosition(CapIntegerType *position);
    void setInsertSheetContent(CapIntegerType *content);
    void setInsertSheetCopies(CapIntegerType *copies);
    void setInsertSheetMedia(CapJtObjType *media);

  private:
    bool interleaves = false;
    CapIntegerType *pages = nullptr;
    CapIntegerType *sheets = nullptr;
    CapIntegerType *position = nullptr;
    CapIntegerType *content = nullptr;
    CapIntegerType *copies = nullptr;
    CapJtObjType *media = nullptr;
};

#endif // FERRIX_CAP_INSERT_SHEET_TYPE_H
