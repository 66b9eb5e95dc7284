/*
 * write_finishing.cpp - folding, stitching, hole making, binding and
 * trimming of the job, its documents and page ranges as the finishing
 * parameter resources; orientations and output bins as the components and
 * links between the finishing processes.
 */
#include "output_internal.h"

#include <cmath>
#include <cstdio>
#include <cstring>

using namespace sheaf::rw;

namespace {

/* One attribute at the level of the writer's call. */
void writeAtLevel(jdf_template_info_s *context, jdf_element_getter_fn getter, const char *name,
                  const char *value, const char *runIndex, const char *docIndex) {
    // A null runIndex and docIndex mean the job level. The getter is passed on as a function and
    // not called here, and it moves behind the two indexes in the argument order.
    writeJDFAttr(context, name, value, 0, runIndex, docIndex, getter);
}

/* The output bin of a finishing process as a Location of its output
 * component. */
void writeOutputBin(jdf_template_info_s *context, const char *process, const std::string &bin) {
    DOMElement *location = appendElement(addOutputComponentType(context, process), "Location");
    if (location) traceParserError(setAttr(location, "LocationName", bin.c_str()));
}

/* A new input component of the process, with the orientation when given. */
void addOrientedComponent(jdf_template_info_s *context, const char *process,
                          const char *orientation) {
    // The component is added even when orientation is null. writeBinding depends on that: with a
    // reference edge of 0 the process still gets its input component, only without an Orientation.
    DOMElement *link = addComponent(context, process);
    if (link && orientation) traceParserError(setAttr(link, "Orientation", orientation));
}

/* The orientation of stitching or hole making: a new input component at
 * job level, the partitioned amount of a page range, nothing for a
 * document (which has no component of its own). */
void writeLevelOrientation(jdf_template_info_s *context, const char *process, int edge,
                           const char *runIndex, const char *docIndex) {
    const char *orientation = convertReferenceEdgeToOrientation(static_cast<sheaf_reference_edge_t>(edge));
    // runIndex is tested first, so a call that carries both indexes counts as a page range and
    // docIndex plays no part.
    if (runIndex) {
        attribute_value_s record{"Orientation", orientation, nullptr, nullptr};
        add2ndLvlComponent(context, process, runIndex, &record);
    } else if (!docIndex) {
        addOrientedComponent(context, process, orientation);
    }
}

/* The "off" setting of a finishing at its level: through the job-level
 * NoOp rule for a page range, directly otherwise. */
void writeSwitchedOff(jdf_template_info_s *context, jdf_element_getter_fn getter,
                      const char *jobLevelName, const char *runIndex, const char *docIndex) {
    // jobLevelName matters only for a page range. A folding of type "None" with a runIndex hands
    // "FoldCatalog" and "true" to the NoOp rule; without one, the name is dropped and a plain
    // NoOp="true" is written for the job or document.
    if (runIndex)
        writeJobLevelNoOp(context, getter, jobLevelName, "true", runIndex, docIndex);
    else
        writeAtLevel(context, getter, "NoOp", "true", nullptr, docIndex);
}

/* The "on" setting of a finishing at its level; a page range also tells
 * the job-level NoOp rule that it is on. */
void writeSwitchedOn(jdf_template_info_s *context, jdf_element_getter_fn getter, const char *name,
                     const char *value, const char *runIndex, const char *docIndex) {
    writeAtLevel(context, getter, name, value, runIndex, docIndex);
    // Job and document level write no NoOp here; the attribute above is their whole "on" setting.
    if (runIndex) writeJobLevelNoOp(context, getter, name, "false", runIndex, docIndex);
}

/* A finishing switched off at its level, or on with its keyword. */
void writeSwitch(jdf_template_info_s *context, jdf_element_getter_fn getter, const char *name, bool off,
                 const char *keyword, const char *runIndex, const char *docIndex) {
    // The keyword is ignored when off is true, so callers may look it up or build it before
    // knowing whether it is needed.
    if (off)
        writeSwitchedOff(context, getter, name, runIndex, docIndex);
    else
        writeSwitchedOn(context, getter, name, keyword, runIndex, docIndex);
}

/* The finishing object a writer's attribute holds, or none. */
sheaf_int_object_s *finishingOf(jdf_template_info_s *context, sheaf_int_attr_s *attr) {
    // The object belongs to the attribute, so the writers below finish with it before they call
    // destroyAttribute. A null result skips the writing but not that call.
    return context && attr ? static_cast<sheaf_int_object_s *>(sheaf::firstPointer(attr)) : nullptr;
}

/* An attribute in the RunIndex partition of element, or on it. */
void setAtRunIndex(DOMElement *element, const char *name, const char *value, const char *runIndex) {
    // A component that could not be made is passed in as null and ends here quietly, which spares
    // the callers a test of their own.
    if (!element) return;
    if (runIndex) {
        // The partition travels in the record's fourth field here, whereas the Orientation records
        // for add2ndLvlComponent leave that field null and pass runIndex as an argument.
        attribute_value_s attr{name, value, nullptr, runIndex};
        traceParserError(addRunIndexLvlAttr(element, &attr));
    } else {
        traceParserError(setAttr(element, name, value));
    }
}

/* A number as "%g" with a zero of either sign written as 0. */
std::string shiftText(double value) { return formatDouble("%g", value == 0.0 ? 0.0 : value); }

} // namespace

extern "C" {

/*
 * writeFoldingComponentType() - the folding's orientation and component
 * type on the document's Folding input component.
 */
SHEAF_API void writeFoldingComponentType(jdf_template_info_s *context, sheaf_int_object_s *folding,
                                         const char *runIndex) {
    if (!context || !folding) return;
    int edge = 0, componentType = 0;
    // The two flags decide what is written, not the values: an unset attribute leaves its int at
    // 0, which could not be told from a stored 0.
    bool hasEdge = intValue(folding, "folding-reference-edge", &edge);
    bool hasType = intValue(folding, "folding-component-type", &componentType);
    // With neither attribute set no component is added, and the NoOp at the end is skipped too. A
    // folding that has only the type "None" is therefore switched off by writeFolding alone, on
    // the FoldingParams.
    if (!hasEdge && !hasType) return;
    if (hasEdge) {
        const char *orientation = getReferenceEdgeStringOrientation(edge);
        if (runIndex) {
            attribute_value_s record{"Orientation", orientation, nullptr, nullptr};
            add2ndLvlComponent(context, "Folding", runIndex, &record);
        } else {
            addOrientedComponent(context, "Folding", orientation);
        }
    } else if (runIndex) {
        addFoldingComponent(context);
    } else {
        addComponent(context, "Folding");
    }
    // An unset type, or one without a keyword, ends as empty text, and ComponentType is then left
    // out instead of being written empty.
    const char *keyword = hasType ? getFoldingComponentString(componentType) : nullptr;
    std::string text = keyword ? keyword : "";
    // Only the exact keyword "Sheet" is extended, and only with a reference edge: "Sheet" plus an
    // edge gives "Sheet PartialProduct", while "Sheet" alone or another keyword stays as it is.
    if (hasEdge && text == "Sheet") text = "Sheet PartialProduct";
    DOMElement *component = addFoldingComponent(context);
    if (!text.empty()) setAtRunIndex(component, "ComponentType", text.c_str(), runIndex);
    std::string foldType;
    if (component && stringValue(folding, "folding-type", &foldType)) {
        // "None" sets NoOp on the component itself, with or without a runIndex. Any other type,
        // "velacrest:OutputBinOnly" included, counts as on and writes "false", but only into the
        // partition of a page range.
        if (foldType == "None")
            traceParserError(setAttr(component, "NoOp", "true"));
        else if (runIndex)
            setAtRunIndex(component, "NoOp", "false", runIndex);
    }
}

/* writeFolding() - a folding as FoldingParams at its level. */
SHEAF_API void writeFolding(jdf_template_info_s *context, sheaf_int_attr_s *folding,
                            const char *runIndex, const char *docIndex) {
    sheaf_trace(">> entering writeFolding\n");
    sheaf_int_object_s *object = finishingOf(context, folding);
    if (object) {
        writeFoldingComponentType(context, object, runIndex);
        std::string bin;
        // The bin is written whatever the folding type is, and neither index goes with it:
        // writeOutputBin addresses the process, not a page range or document.
        if (stringValue(object, "folding-output-bin-name", &bin)) writeOutputBin(context, "Folding", bin);
        std::string type;
        if (stringValue(object, "folding-type", &type)) {
            if (type == "None") {
                writeSwitchedOff(context, getFolding, "FoldCatalog", runIndex, docIndex);
            } else if (type == "velacrest:OutputBinOnly") {
                // This goes through writeAtLevel and not writeSwitchedOn, so no FoldCatalog is
                // written and the job-level NoOp rule is not told that folding is on for the
                // range.
                writeAtLevel(context, getFolding, "velacrest:OutputBinOnly", "true", runIndex, docIndex);
            } else {
                writeSwitchedOn(context, getFolding, "FoldCatalog", getFoldTypeString(type.c_str()), runIndex,
                                docIndex);
            }
        }
    }
    // The writer takes over the attribute and gives it up on every path, also when no object was
    // found. A caller must not use it after the call.
    destroyAttribute(folding);
    sheaf_trace("<< leaving writeFolding\n");
}

/* writeStitching() - a stitching as StitchingParams at its level. */
SHEAF_API void writeStitching(jdf_template_info_s *context, sheaf_int_attr_s *stitching,
                              const char *runIndex, const char *docIndex) {
    sheaf_trace(">> entering writeStitching\n");
    sheaf_int_object_s *object = finishingOf(context, stitching);
    if (object) {
        int type = 0, edge = 0, angle = 0, count = 0;
        // Type 1 is the "off" value: it leads to NoOp, and the keyword looked up for it is not
        // used. Every other type is written as its StitchType keyword.
        if (intValue(object, "stitching-type", &type))
            writeSwitch(context, getStitching, "StitchType", type == 1, getStitchTypeString(type), runIndex,
                        docIndex);
        // Orientation, angle and count do not depend on the type, so they are written even for a
        // stitching that was just switched off.
        if (intValue(object, "stitching-reference-edge", &edge))
            writeLevelOrientation(context, "Stitching", edge, runIndex, docIndex);
        // An angle of 0 is a real setting and is written, while a negative one is left out. The
        // count below is stricter: 0 stitches are left out as well.
        if (intValue(object, "stitching-angle", &angle) && angle >= 0)
            writeAtLevel(context, getStitching, "Angle", formatInt(angle).c_str(), runIndex, docIndex);
        if (intValue(object, "stitching-count", &count) && count > 0)
            writeAtLevel(context, getStitching, "NumberOfStitches", formatInt(count).c_str(), runIndex,
                         docIndex);
    }
    destroyAttribute(stitching);
    sheaf_trace("<< leaving writeStitching\n");
}

/* writeHoleMaking() - a hole making as HoleMakingParams at its level. */
SHEAF_API void writeHoleMaking(jdf_template_info_s *context, sheaf_int_attr_s *holeMaking,
                               const char *runIndex, const char *docIndex) {
    sheaf_trace(">> entering writeHoleMaking\n");
    sheaf_int_object_s *object = finishingOf(context, holeMaking);
    if (object) {
        int count = 0, spacing = 0, edge = 0;
        if (intValue(object, "hole-making-count", &count)) {
            const char *keyword = getHoleTypeString(count);
            // The buffer is declared outside the if block because keyword may point into it until
            // writeSwitch has run. A count of 9 without a keyword of its own becomes "S9-generic".
            char generic[SHEAF_INDEX_TEXT_SIZE];
            if (!keyword) {
                std::snprintf(generic, sizeof generic, "S%d-generic", count);
                keyword = generic;
            }
            // A count of 0 means off, so a keyword built for it, such as "S0-generic", never
            // reaches the ticket.
            writeSwitch(context, getHoleMaking, "HoleType", count == 0, keyword, runIndex, docIndex);
        }
        // Explicit hole lines come after the count, since both write HoleType at the same level.
        // Without hole lines the loop does nothing and the count's keyword stands alone.
        for (void *line : objects(object, "hole-making-hole-lines")) {
            writeAtLevel(context, getHoleMaking, "HoleType", "Explicit", runIndex, docIndex);
            element_info_s info{nullptr, "HoleLine", nullptr, runIndex};
            DOMElement *resource = getHoleMaking(context);
            parser_result_s r = runIndex ? addRunIndexLvlElement(resource, &info) : addElement(resource, &info);
            traceParserError(r);
            // info.element starts as null and is filled in by the add call, so it is read only
            // after that call reported success. A failed line is traced and the loop goes on with
            // the next.
            if (r.code == SHEAF_OK) writeHoleLine(static_cast<sheaf_int_object_s *>(line), info.element);
        }
        if (intValue(object, "hole-making-spacing", &spacing))
            writeAtLevel(context, getHoleMaking, "velacrest:HoleSpacing", getHoleSpacingString(spacing),
                         runIndex, docIndex);
        if (intValue(object, "hole-making-reference-edge", &edge))
            writeLevelOrientation(context, "HoleMaking", edge, runIndex, docIndex);
    }
    destroyAttribute(holeMaking);
    sheaf_trace("<< leaving writeHoleMaking\n");
}

/*
 * writeCoverSideAndImageShift() - the cover sheet of a cover application.
 *
 * The side and source say which sheet of the run the cover is printed
 * from ("0" the first, "-1" the last, both for a cover printed on both
 * sides); the image shift goes on the cover's PartAmount as a
 * transformation turned by the reference edge.
 */
SHEAF_API DOMElement *writeCoverSideAndImageShift(jdf_template_info_s *context,
                                                  sheaf_int_object_s *binding, int referenceEdge,
                                                  const attribute_value_s *orientation) {
    if (!context || !binding) return nullptr;
    // An edge of 0 means no orientation, even though writeBinding passes a record in that case
    // too.
    const char *oriented = referenceEdge != 0 && orientation ? orientation->value : nullptr;
    // Unset attributes keep 0. A missing side thus takes the branch without a Part below, and a
    // missing source selects the end of the run, as any source other than 1 does.
    int side = 0, source = 0;
    intValue(binding, "binding-cover-side", &side);
    intValue(binding, "binding-cover-source", &source);
    if (side == 0 || side == 4) {
        addOrientedComponent(context, "CoverApplication", oriented);
        return addBindingMediaComponent(context);
    }
    double shiftX = 0, shiftY = 0;
    bool hasX = doubleValue(binding, "binding-cover-image-shift-x", &shiftX);
    bool hasY = doubleValue(binding, "binding-cover-image-shift-y", &shiftY);
    // With an image shift, the component is added further down and without an Orientation, because
    // the reference edge is then expressed by the rotation in the Transformation. One of the two
    // places runs, never both.
    if (!hasX && !hasY) addOrientedComponent(context, "CoverApplication", oriented);
    DOMElement *cover = addBindingMediaComponent(context);
    DOMElement *coverLink = getElementLinkFromElement(cover, "Input");
    DOMElement *partAmount = appendElement(appendElement(coverLink, "AmountPool"), "PartAmount");
    DOMElement *part = appendElement(partAmount, "Part");
    if (hasX || hasY) {
        /* An edge without a rotation keeps the shift on an unturned sheet. */
        const char *rotation = getReferenceEdgeRotationString(referenceEdge);
        // Both shifts are negated and an unset one counts as 0. A shift of 10 in x only, on an
        // edge without a rotation, gives "1 0 0 1 -10 0"; shiftText keeps a negated zero from
        // appearing as "-0".
        std::string transformation = std::string(rotation ? rotation : "1 0 0 1") + " " +
                                     shiftText(hasX ? -shiftX : 0.0) + " " +
                                     shiftText(hasY ? -shiftY : 0.0);
        if (partAmount) traceParserError(setAttr(partAmount, "Transformation", transformation.c_str()));
        addComponent(context, "CoverApplication");
    }
    // A cover printed on both sides takes two run entries, the first two for source 1 and the last
    // two otherwise. It needs no Side partition, so the cover itself is returned.
    if (side == 2) {
        if (part) traceParserError(setAttr(part, "RunIndex", source == 1 ? "0 ~ 1" : "-2 ~ -1"));
        return cover;
    }
    const char *sideText = getMediaImagableSideString(side);
    if (part) {
        traceParserError(setAttr(part, "Side", sideText));
        traceParserError(setAttr(part, "RunIndex", source == 1 ? "0" : "-1"));
    }
    // For a single side the cover is partitioned by Side, and the partition is returned, not the
    // cover, so that writeBinding puts the media on the side that is printed.
    DOMElement *partition = appendElement(cover, "Component");
    if (partition) traceParserError(setAttr(partition, "Side", sideText));
    if (cover) traceParserError(setAttr(cover, "PartIDKeys", "Side"));
    return partition;
}

/* writeBinding() - the job's binding as the resource of its binding process. */
SHEAF_API void writeBinding(jdf_template_info_s *context, sheaf_int_attr_s *binding,
                            const char *runIndex, const char *docIndex) {
    sheaf_trace(">> entering writeBinding\n");
    // Binding exists at job level only: with either index the object stays null, nothing is
    // written, and the attribute is still destroyed below.
    auto *object = context && binding && !runIndex && !docIndex
                       ? static_cast<sheaf_int_object_s *>(sheaf::firstPointer(binding))
                       : nullptr;
    int type = 0;
    if (object && intValue(object, "binding-type", &type)) {
        int edge = 0;
        intValue(object, "binding-reference-edge", &edge);
        const char *orientation = convertReferenceEdgeToOrientation(static_cast<sheaf_reference_edge_t>(edge));
        const char *oriented = edge != 0 ? orientation : nullptr;
        std::string bin;
        bool hasBin = stringValue(object, "binding-output-bin-name", &bin);
        // Stays null for the types that must not write a bin after the switch: type 1 has written
        // its own by then, and an unlisted type writes none.
        const char *binProcess = nullptr;
        switch (type) {
        case 1:
            // Type 1 is "no binding": all three binding resources are switched off, since any of
            // them could otherwise apply. The bin goes on RingBinding, and a component is added
            // only when an edge is given.
            traceParserError(setAttr(getCoverApplication(context), "NoOp", "true"));
            traceParserError(setAttr(getSpineTaping(context), "NoOp", "true"));
            traceParserError(setAttr(getRingBinding(context), "NoOp", "true"));
            if (hasBin) writeOutputBin(context, "RingBinding", bin);
            if (edge != 0) addOrientedComponent(context, "CoverApplication", orientation);
            break;
        case 2: {
            getCoverApplication(context);
            attribute_value_s record{"Orientation", orientation, nullptr, nullptr};
            DOMElement *target = writeCoverSideAndImageShift(context, object, edge, &record);
            if (auto *media = static_cast<sheaf_int_object_s *>(firstObject(object, "binding-media"))) {
                // The parent list ends with a null entry. The media is skipped when the cover
                // could not be made, as there would be nothing to attach it to.
                DOMElement *parents[] = {target, nullptr};
                if (target) writeMedia(context, media, parents, nullptr, nullptr);
            }
            binProcess = "CoverApplication";
            break;
        }
        case 3:
            getSpineTaping(context);
            addOrientedComponent(context, "SpineTaping", oriented);
            binProcess = "SpineTaping";
            break;
        case 4:
        case 5:
        case 6:
        case 7: {
            DOMElement *ring = getRingBinding(context);
            addOrientedComponent(context, "RingBinding", oriented);
            // Type 4 is a ring binding without further settings. Types 5 and 6 add hole making;
            // type 6 also switches the ring itself off and marks the holes with IgnoreNoOp. Type 7
            // asks for the output bin only.
            if (type == 5 || type == 6) {
                DOMElement *holes = appendElement(ring, "HoleMakingParams");
                if (holes) traceParserError(setAttr(holes, "HoleType", "S-generic"));
                if (holes && type == 6) {
                    traceParserError(setAttr(holes, "velacrest:IgnoreNoOp", "true"));
                    traceParserError(setAttr(ring, "NoOp", "true"));
                }
            } else if (type == 7) {
                traceParserError(setAttr(ring, "velacrest:OutputBinOnly", "true"));
            }
            binProcess = "RingBinding";
            break;
        }
        default:
            // An unlisted type gets an input component but no call of getRingBinding.
            addOrientedComponent(context, "RingBinding", oriented);
            break;
        }
        if (hasBin && binProcess) writeOutputBin(context, binProcess, bin);
    }
    destroyAttribute(binding);
    sheaf_trace("<< leaving writeBinding\n");
}

/* writeTrimming() - a trimming as TrimmingParams at its level. */
SHEAF_API void writeTrimming(jdf_template_info_s *context, sheaf_int_attr_s *trimming,
                             const char *runIndex, const char *docIndex) {
    sheaf_trace(">> entering writeTrimming\n");
    sheaf_int_object_s *object = finishingOf(context, trimming);
    if (object) {
        std::string bin;
        if (stringValue(object, "trimming-output-bin-name", &bin)) writeOutputBin(context, "Trimming", bin);
        int type = 0;
        if (intValue(object, "trimming-type", &type)) {
            // Trimming writes its NoOp directly at each level, page ranges included, and does not
            // use the job-level NoOp rule of the other finishings. For the remaining types
            // getTrimming is called for its effect alone, with its result unused.
            if (type == 2)
                writeAtLevel(context, getTrimming, "velacrest:OutputBinOnly", "true", runIndex, docIndex);
            else if (type == 1)
                writeAtLevel(context, getTrimming, "NoOp", "true", runIndex, docIndex);
            else
                getTrimming(context);
        }
        double value = 0;
        // Only the height is checked for its sign; width and offsets below are written as stored,
        // negative values included. With "%e" a height of 297.5 becomes "2.975000e+02".
        if (doubleValue(object, "trimming-height", &value) && value >= 0)
            writeAtLevel(context, getTrimming, "Height", formatDouble("%e", value).c_str(), runIndex,
                         docIndex);
        static const struct {
            const char *attribute;
            const char *jdf;
        } lengths[] = {
            {"trimming-width", "Width"},
            {"trimming-offset-height", "velacrest:TrimmingOffsetHeight"},
            {"trimming-offset-width", "velacrest:TrimmingOffsetWidth"},
            {"trimming-offset", "TrimmingOffset"},
        };
        // value is shared by all rows, so it is used only after doubleValue confirmed that the
        // row's attribute is set; otherwise a length from an earlier row could be written again.
        for (const auto &row : lengths)
            if (doubleValue(object, row.attribute, &value))
                writeAtLevel(context, getTrimming, row.jdf, formatDouble("%e", value).c_str(), runIndex,
                             docIndex);
    }
    destroyAttribute(trimming);
    sheaf_trace("<< leaving writeTrimming\n");
}

} // extern "C"
