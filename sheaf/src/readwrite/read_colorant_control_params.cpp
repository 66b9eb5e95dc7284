/*
 * read_colorant_control_params.cpp - ColorantControl back into the job's
 * colour models, spot-colour matching, substitute colour table and colour
 * planes (with their Separation ops in ColorSpaceConversionParams), and
 * PrintCondition back into the maximum densities.
 *
 * The planes come from the ColorPool (inline, or a ColorPool resource that a
 * ColorPoolRef names); each plane then takes what the other children of
 * ColorantControl say about its name.
 */
#include "color_internal.h"
#include "read_internal.h"

#include "sheaf_color.h"

#include <cstring>
#include <memory>
#include <set>
#include <unordered_map>

using namespace sheaf::rw;

namespace {

const char kColorPool[] = "ColorPool";
const char kColorPoolRef[] = "ColorPoolRef";
const char kSeparationSpec[] = "SeparationSpec";
const char kName[] = "Name";

/* The Name values of the SeparationSpec children, in order. */
std::vector<std::string> separationNames(DOMElement *parent) {
    std::vector<std::string> names;
    ElementList specs;
    getElements(parent, specs.out());
    std::string text;
    for (element_info_s *spec : specs)
        if (isNamed(spec, kSeparationSpec) && attrText(spec->element, kName, &text)) names.push_back(text);
    return names;
}

/* A list of planes set on the job; the planes are destroyed when the set fails. */
int setPlanes(sheaf_int_object_s *job, std::vector<sheaf_int_object_s *> &planes) {
    std::vector<void *> values(planes.begin(), planes.end());
    values.push_back(nullptr);
    int status = setObjectsAttribute(job, "job-color-planes", values.data());
    if (status != SHEAF_OK)
        for (sheaf_int_object_s *plane : planes)
            destroy(plane);
    return status;
}

/* The number of a "0 0 1 y" curve, or -1 for any other curve. */
double curveEnd(const char *curve) {
    std::vector<std::string> tokens = splitTokens(curve);
    static const double kStart[] = {0, 0, 1};
    double value = 0;
    if (tokens.size() < 4) return -1;
    for (int i = 0; i < 3; ++i)
        if (!convertStringToDouble(tokens[i].c_str(), &value) || value != kStart[i]) return -1;
    return convertStringToDouble(tokens[3].c_str(), &value) ? value : -1;
}

/* Up to four numbers of a CMYK text; -1 for each one missing. */
void cmykValues(const char *text, double values[4]) {
    std::vector<std::string> tokens = splitTokens(text);
    for (size_t i = 0; i < 4; ++i) {
        values[i] = -1;
        if (i < tokens.size() && !convertStringToDouble(tokens[i].c_str(), &values[i])) values[i] = -1;
    }
}

/*
 * What the plane readers ask about a plane's name, gathered once from the
 * colorant control and the pool's first ColorSpaceConversionParams, each
 * part when first asked: asking the children for every plane made a pool
 * of n colours cost n * n.
 */
class PlaneLookups {
  public:
    explicit PlaneLookups(DOMElement *colorantControl) : colorantControl_(colorantControl) {}

    /* Listed in ColorantConvertProcess: converted to process colours. */
    int convertProcess(sheaf_int_object_s *plane, const char *name) {
        if (!convert_) {
            convert_ = std::make_unique<Names>();
            if (DOMElement *convert = firstChildNamed(colorantControl_, "ColorantConvertProcess"))
                convert_->add(convert);
        }
        if (!convert_->present || !name || !convert_->names.count(name)) return SHEAF_OK;
        return setIntegerAttribute(plane, "color-plane-convert-to-process", 1);
    }
    /* With a ColorantOrder, a plane is printed only when it is listed. */
    int order(sheaf_int_object_s *plane, const char *name) {
        if (!order_) {
            order_ = std::make_unique<Names>();
            if (DOMElement *order = firstChildNamed(colorantControl_, "ColorantOrder")) order_->add(order);
        }
        if (!order_->present || !name) return SHEAF_OK;
        return setIntegerAttribute(plane, "color-plane-print", order_->names.count(name) ? 1 : 0);
    }
    /* The names in the print file of the first ColorantAlias replacing the plane. */
    int alias(sheaf_int_object_s *plane, const char *name) {
        if (!name) return SHEAF_OK;
        if (!aliases_) {
            aliases_ = std::make_unique<std::unordered_map<std::string, DOMElement *>>();
            ElementList children;
            getElements(colorantControl_, children.out());
            std::string replaced;
            for (element_info_s *child : children)
                if (isNamed(child, "ColorantAlias") && attrText(child->element, "ReplacementColorantName", &replaced))
                    aliases_->emplace(replaced, child->element);
        }
        auto found = aliases_->find(name);
        if (found == aliases_->end()) return SHEAF_OK;
        std::vector<std::string> names = separationNames(found->second);
        std::vector<char *> texts;
        for (std::string &alias : names)
            texts.push_back(&alias[0]);
        texts.push_back(nullptr);
        return setStringsAttribute(plane, "color-plane-names-in-print-file", texts.data());
    }
    /* The object types of each Separation op naming the plane, in turn. */
    int objectTypes(sheaf_int_object_s *plane, const char *name) {
        if (!name) return SHEAF_OK;
        if (!objectTypes_) {
            objectTypes_ = std::make_unique<std::unordered_map<std::string, std::vector<std::string>>>();
            DOMElement *csc = firstChildNamed(sheaf::dom::parentElementOf(colorantControl_),
                                              "ColorSpaceConversionParams");
            ElementList ops;
            getElements(csc, ops.out());
            for (element_info_s *op : ops) {
                std::string objects;
                if (!isNamed(op, "ColorSpaceConversionOp") || !attrText(op->element, "SourceObjects", &objects))
                    continue;
                Names named;
                named.add(op->element);
                for (const std::string &n : named.names)
                    (*objectTypes_)[n].push_back(objects);
            }
        }
        int status = SHEAF_OK;
        auto found = objectTypes_->find(name);
        if (found == objectTypes_->end()) return status;
        for (const std::string &objects : found->second)
            status = setIntList(plane, "color-plane-object-types",
                                keywordValues(objects.c_str(), fromStrGetSourceObject));
        return status;
    }

  private:
    /* The Names of an element's SeparationSpec children. */
    struct Names {
        bool present = false;
        std::set<std::string> names;
        void add(DOMElement *parent) {
            present = true;
            for (std::string &n : separationNames(parent))
                names.insert(std::move(n));
        }
    };
    DOMElement *colorantControl_;
    std::unique_ptr<Names> convert_, order_;
    std::unique_ptr<std::unordered_map<std::string, DOMElement *>> aliases_;
    std::unique_ptr<std::unordered_map<std::string, std::vector<std::string>>> objectTypes_;
};

DOMElement *poolById(DOMElement *colorantControl, const std::string &id) {
    auto *pool = sheaf::dom::parentElementOf(colorantControl);
    ElementList children;
    getElements(pool, children.out());
    std::string text;
    for (element_info_s *child : children)
        if (isNamed(child, kColorPool) && attrText(child->element, "ID", &text) && text == id)
            return child->element;
    return nullptr;
}

} // namespace

extern "C" {

/* readColorantControl() - the resource into the ticket's job; 0. */
SHEAF_API int readColorantControl(DOMElement *element, sheaf_int_object_s *ticket) {
    sheaf_trace(">> Entering readColorantControl \n");
    sheaf_int_object_s *job = getJob(ticket);
    if (element && job) {
        bool partitioned = false;
        AttrList attrs;
        getAttrs(element, attrs.out());
        for (attribute_value_s *a : attrs) {
            if (!a->name || !a->value) continue;
            if (std::strcmp(a->name, "ProcessColorModel") == 0) {
                setStringAttribute(job, "job-process-color-model", fromStrGetProcessColorModel(a->value));
            } else if (std::strcmp(a->name, "velacrest:SpotColorMatching") == 0) {
                int value = 0;
                if (booleanText(a->value, &value)) setIntegerAttribute(job, "job-spot-color-matching", value);
            } else if (std::strcmp(a->name, "PartIDKeys") == 0) {
                partitioned = true;
            }
        }
        if (partitioned) readPageRangeElements(element, job);
        readColorPlanesElements(element, job);
        readSubstituteColorTable(element, job);
    }
    sheaf_trace("<< Leaving readColorantControl \n");
    return SHEAF_OK;
}

/* readPageRangeElements() - each RunIndex partition's colour model onto its page range. */
SHEAF_API int readPageRangeElements(DOMElement *colorantControl, sheaf_int_object_s *job) {
    int status = SHEAF_OK;
    ElementList children;
    getElements(colorantControl, children.out());
    PageRanges ranges(job);
    for (element_info_s *child : children) {
        std::string runIndex, model;
        if (!isNamed(child, "ColorantControl") || !attrText(child->element, "RunIndex", &runIndex)) continue;
        if (!job) {
            status = SHEAF_ERR_INVALID;
            continue;
        }
        sheaf_int_object_s *pageRange = ranges.find(runIndex.c_str(), &status);
        if (!pageRange) continue;
        if (attrText(child->element, "ProcessColorModel", &model))
            status = setStringAttribute(pageRange, "page-range-process-color-model",
                                        fromStrGetProcessColorModel(model.c_str()));
    }
    if (ranges.commit() != SHEAF_OK) status = SHEAF_ERR_MEMORY;
    return status;
}

/*
 * readColorPlanesElements() - planes named by ColorantOrder, replaced by
 * those of the colour pool when there is one.
 */
SHEAF_API int readColorPlanesElements(DOMElement *colorantControl, sheaf_int_object_s *job) {
    DOMElement *order = firstChildNamed(colorantControl, "ColorantOrder");
    bool hasPool = firstChildNamed(colorantControl, kColorPool) || firstChildNamed(colorantControl, kColorPoolRef);
    int status = SHEAF_OK;
    std::vector<std::string> names = order ? separationNames(order) : std::vector<std::string>();
    if (!names.empty()) {
        std::vector<sheaf_int_object_s *> planes;
        for (const std::string &name : names) {
            sheaf_int_object_s *plane = nullptr;
            if (newColorPlane(&plane, name.c_str()) == SHEAF_OK) planes.push_back(plane);
        }
        status = setPlanes(job, planes);
    }
    if (hasPool) status = readColorPlane(colorantControl, job);
    return status;
}

/* readColorPlane() - job-color-planes from the first pool, set even when empty. */
SHEAF_API int readColorPlane(DOMElement *colorantControl, sheaf_int_object_s *job) {
    sheaf_int_attr_s *planes = nullptr;
    int status = newAttribute(&planes, "job-color-planes", VT_OBJECT, nullptr);
    if (status != SHEAF_OK) return status;
    ElementList children;
    getElements(colorantControl, children.out());
    for (element_info_s *child : children) {
        if (isNamed(child, kColorPool)) {
            readColorPool(colorantControl, child->element, planes);
            break;
        }
        std::string id;
        if (isNamed(child, kColorPoolRef)) {
            DOMElement *pool = attrText(child->element, "rRef", &id) ? poolById(colorantControl, id) : nullptr;
            if (pool) readColorPool(colorantControl, pool, planes);
            break;
        }
    }
    return setOwnedObjects(job, planes);
}

/* readColorPool() - a plane per named Color; a plane whose readers fail is still kept. */
SHEAF_API int readColorPool(DOMElement *colorantControl, DOMElement *colorPool, sheaf_int_attr_s *planes) {
    int status = SHEAF_OK;
    PlaneLookups lookups(colorantControl);
    ElementList colors;
    getElements(colorPool, colors.out());
    for (element_info_s *color : colors) {
        std::string name;
        if (!isNamed(color, "Color") || !attrText(color->element, kName, &name)) continue;
        sheaf_int_object_s *plane = nullptr;
        if (newColorPlane(&plane, name.c_str()) != SHEAF_OK) continue;
        readColorElement(color->element, plane);
        status = lookups.convertProcess(plane, name.c_str());
        if (status == SHEAF_OK) status = lookups.order(plane, name.c_str());
        if (status == SHEAF_OK) status = lookups.alias(plane, name.c_str());
        if (status == SHEAF_OK) status = lookups.objectTypes(plane, name.c_str());
        if (addValue(planes, plane) != SHEAF_OK) destroy(plane);
    }
    return status;
}

SHEAF_API int readColorElement(DOMElement *color, sheaf_int_object_s *plane) {
    std::string text;
    if (attrText(color, "CMYK", &text)) {
        double cmyk[4];
        cmykValues(text.c_str(), cmyk);
        setDoubleAttribute(plane, "color-plane-color-magenta", cmyk[1]);
        setDoubleAttribute(plane, "color-plane-color-yellow", cmyk[2]);
        setDoubleAttribute(plane, "color-plane-color-cyan", cmyk[0]);
        setDoubleAttribute(plane, "color-plane-color-black", cmyk[3]);
    }
    if (attrText(color, "velacrest:SpecialNamedPlanePriority", &text))
        setIntegerAttribute(plane, "color-plane-priority", fromStrGetSpecialPlanePriority(text.c_str()));
    if (attrText(color, "velacrest:RunIndexToSave", &text))
        readAndSetMultiplePageRangesAttribute(&plane, "color-plane-pages", text.c_str());
    DOMElement *curve = firstChildNamed(color, "TransferCurve");
    if (curve && attrText(curve, "Curve", &text))
        setDoubleAttribute(plane, "color-plane-curve-end-y", curveEnd(text.c_str()));
    return SHEAF_OK;
}

SHEAF_API int readColorantConvertProcess(DOMElement *colorantControl, sheaf_int_object_s *plane,
                                         const char *name) {
    return PlaneLookups(colorantControl).convertProcess(plane, name);
}

/* readColorantOrder() - with a ColorantOrder, a plane is printed only when it is listed. */
SHEAF_API int readColorantOrder(DOMElement *colorantControl, sheaf_int_object_s *plane, const char *name) {
    return PlaneLookups(colorantControl).order(plane, name);
}

SHEAF_API int readColorantAlias(DOMElement *colorantControl, sheaf_int_object_s *plane, const char *name) {
    return PlaneLookups(colorantControl).alias(plane, name);
}

/* readCSCParams() - the object types of the last Separation op naming the plane. */
SHEAF_API int readCSCParams(DOMElement *colorantControl, sheaf_int_object_s *plane, const char *name) {
    return PlaneLookups(colorantControl).objectTypes(plane, name);
}

/* readSubstituteColorTable() - the last ColorSpaceSubstitute's table switch. */
SHEAF_API int readSubstituteColorTable(DOMElement *colorantControl, sheaf_int_object_s *job) {
    DOMElement *substitute = nullptr;
    ElementList children;
    getElements(colorantControl, children.out());
    for (element_info_s *child : children)
        if (isNamed(child, "ColorSpaceSubstitute")) substitute = child->element;
    if (!substitute) return SHEAF_OK;
    ElementList aliases;
    getElements(substitute, aliases.out());
    for (element_info_s *alias : aliases) {
        std::string type;
        if (!isNamed(alias, "PDLResourceAlias") || !attrText(alias->element, "ResourceType", &type)) continue;
        if (type == "NoSubstituteColorTable")
            setIntegerAttribute(job, "job-use-substitute-color-table", 0);
        else if (type == "SubstituteColorTable")
            setIntegerAttribute(job, "job-use-substitute-color-table", 1);
    }
    return SHEAF_OK;
}

/* readPrintConditionResource() - the maximum-density switch of each process colorant; 0. */
SHEAF_API int readPrintConditionResource(DOMElement *element, sheaf_int_object_s *ticket) {
    static const struct {
        const char *separation;
        const char *attr;
    } kRows[] = {
        {"Cyan", "job-maximum-c-density"},
        {"Magenta", "job-maximum-m-density"},
        {"Black", "job-maximum-k-density"},
        {"Yellow", "job-maximum-y-density"},
    };
    sheaf_int_object_s *job = getJob(ticket);
    ElementList children;
    getElements(element, children.out());
    for (element_info_s *child : children) {
        std::string separation, text;
        int value = 0;
        if (!job || !isNamed(child, "PrintCondition") || !attrText(child->element, "Separation", &separation) ||
            !attrText(child->element, "velacrest:MaxColorPlaneDensity", &text) ||
            !booleanText(text.c_str(), &value))
            continue;
        for (const auto &row : kRows)
            if (separation == row.separation) setIntegerAttribute(job, row.attr, value);
    }
    return SHEAF_OK;
}

} // extern "C"
