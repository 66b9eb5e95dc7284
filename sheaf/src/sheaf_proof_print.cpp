/*
 * sheaf_proof_print.cpp - proof prints ("SHEAF_PROOF_PRINT"): how many
 * proof copies a job prints first.
 */
#include "proofPrintAttrInfo.h"
#include "sheaf_type_support.h"

namespace {

const char kType[] = "SHEAF_PROOF_PRINT";
const int kCopiesPlaceholder = 0;

const sheaf::Rule kRules[] = {
    sheaf::required("proof-print-copies"),
    sheaf::intRange("proof-print-copies", sheaf::kPositiveText, 0),
};

int makeProofPrint(sheaf_int_object_s **fresh, sheaf_int_object_s *) {
    return newProofPrint(fresh, kCopiesPlaceholder);
}

const sheaf::TypeDesc kProofPrint = {
    kType,
    proofPrintAttrInfo,
    proofPrintAttrInfoRows,
    sizeof(sheaf_proof_print_s),
    nullptr,
    sheaf::checkByRules<kRules>,
    destroyProofPrint,
    getProofPrintAttrValue,
    setProofPrintAttrValue,
    cloneProofPrint,
    compareProofPrint,
};

} // namespace

extern "C" {

/* newProofPrint() - a proof print of a number of copies, 0 or more. */
SHEAF_API int newProofPrint(sheaf_int_object_s **out, int copies) {
    sheaf::Builder b(kProofPrint, out);
    b.integer("proof-print-copies", copies);
    return b.finish();
}

/* The seven-function pattern over proofPrintAttrInfo. */
SHEAF_API void destroyProofPrint(sheaf_int_object_s *obj) {
    sheaf::typeDestroy(kProofPrint, obj, "destroyProofPrint");
}
SHEAF_API sheaf_int_attr_s *getProofPrintAttrValue(void *data, const char *name) {
    return sheaf::typeGet(kProofPrint, data, name);
}
SHEAF_API int setProofPrintAttrValue(void *data, sheaf_int_attr_s *attr) {
    return sheaf::typeSet(kProofPrint, data, attr);
}
SHEAF_API int cloneProofPrint(sheaf_int_object_s **out, sheaf_int_object_s *src) {
    return sheaf::typeCloneAsSource(kProofPrint, out, src, makeProofPrint);
}
SHEAF_API int compareProofPrint(sheaf_int_object_s *a, sheaf_int_object_s *b) {
    return sheaf::typeCompare(kProofPrint, a, b);
}
SHEAF_API int getProofPrintAttributes(char ***names) {
    return sheaf::typeAttributes(kProofPrint, names);
}

} // extern "C"
