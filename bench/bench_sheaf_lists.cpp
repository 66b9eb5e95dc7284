// bench_sheaf_lists.cpp - libsheaf reading and writing a job ticket that
// holds n elements of one repeated kind (audits, usage counters, sheets,
// marks; colorants, marks without images and documents for comparison),
// n = 1,000 ... 8,000. After the figures it prints the time ratio per
// doubling of n (linear: 2), from the fastest thread CPU time of each n over
// iterations that run every n in turn.
#include "growth_reporter.h"

#include <benchmark/benchmark.h>
#include <sheaf.h>

#include <cstdio>
#include <functional>
#include <string>
#include <vector>

namespace {

// The tickets and texts below are built in this order, because timeEverySize pairs inputs[i] with
// sizes[i] to name the counter. At least two sizes are needed for a growth line.
const std::vector<int> kSizes = {1000, 2000, 4000, 8000};

// A date and time derived from i alone, so every run builds the same ticket. Each field wraps by
// itself, and the day stops at 28 so that it exists in every month. For i = 3661 the month is 1 +
// 1, the day 1 + 21 and the time 01:01:01, giving 2026-02-22T01:01:01Z.
sheaf_int_date_time_s *stamp(int i) {
    char text[64];
    std::snprintf(text, sizeof text, "2026-%02d-%02dT%02d:%02d:%02dZ", 1 + i % 12, 1 + i % 28,
                  i / 3600 % 24, i / 60 % 60, i % 60);
    sheaf_int_date_time_s *dt = nullptr;
    newDateTimeFromString(&dt, text);
    return dt;
}

std::string numbered(const char *prefix, int i) {
    return prefix + std::to_string(i);
}

/* A ticket of one job with one document; fill gives the job its list. */
sheaf_int_object_s *ticketWith(const std::function<void(sheaf_int_object_s *job)> &fill) {
    sheaf_int_object_s *document = nullptr, *job = nullptr, *ticket = nullptr;
    newDocument(&document, "document.pdf");
    newJob(&job, document);
    // The list is put in before the ticket is made from the job, so a kind has to deal with the
    // job only. The ticket is all that the caller gets back and later destroys.
    fill(job);
    newJobTicketInfoFromJob(&ticket, job);
    return ticket;
}

/* n objects made by make(i), set as the job's list. */
void setList(sheaf_int_object_s *job, const char *name, int n,
             const std::function<sheaf_int_object_s *(int)> &make) {
    std::vector<void *> list;
    for (int i = 0; i < n; ++i)
        list.push_back(make(i));
    // The library call gets no length, so the null pointer marks the end of the list; without it
    // the call would read past the last object.
    list.push_back(nullptr);
    setObjectsAttribute(job, name, list.data());
}

// Shared by modified_audits and deleted_audits, which differ only in the type they pass. Each
// record has its own stamp and editor name and carries one changed attribute, job-copies, whose
// value is i + 1.
void modifications(sheaf_int_object_s *job, int n, int type) {
    std::vector<sheaf_int_modified_s *> records;
    for (int i = 0; i < n; ++i) {
        sheaf_int_modified_s *m = nullptr;
        newModified(&m, stamp(i), numbered("editor", i).c_str());
        setModifiedType(m, type);
        sheaf_int_attr_s *changed = nullptr;
        int copies = i + 1;
        // The value is passed by address, and VT_INTEGER tells the library what the address points
        // to.
        newAttribute(&changed, "job-copies", VT_INTEGER, &copies);
        setModifiedAttribute(m, changed);
        records.push_back(m);
    }
    // Ends the array in the same way as in setList, as no count is passed here either.
    records.push_back(nullptr);
    setModificationsAttribute(job, "job-modifications", records.data());
}

// Both mark kinds use this, with the image attributes as the only difference, so comparing their
// figures shows what the images cost. The numbers wrap: mark 400 gets 40 as its third argument
// and, with an image, width 10 and height 20.
sheaf_int_object_s *mark(int i, bool image) {
    sheaf_int_object_s *m = nullptr;
    newMark(&m, numbered("mark ", i).c_str(), i % 360, i, i);
    if (image) {
        setStringAttribute(m, "mark-image-filename",
                           numbered("file://marks/image", i).append(".pdf").c_str());
        setIntegerAttribute(m, "mark-image-width", 10 + i % 50);
        setIntegerAttribute(m, "mark-image-height", 20 + i % 50);
    }
    return m;
}

/* One kind of the benchmark: the ticket of n elements, and, for the strip
 * marks of which the writer writes only the first, the text read is the
 * written one with its StripMark repeated n times. */
struct Kind {
    // Follows "Read/" or "Write/" in the benchmark's name, under which the growth report groups
    // the times, so it has to be unique among the kinds.
    const char *name;
    // Builds a new ticket at each call; the caller has to destroy it.
    std::function<sheaf_int_object_s *(int n)> ticket;
    // The text of the i-th repeated mark, or null where the ticket itself already holds n
    // elements. textOf and write test it to choose their way of getting n elements.
    std::function<std::string(int i)> stripMark;
};

// The list is static because main() registers lambdas that keep references to its elements and run
// after the registering loop has ended. The elements must therefore stay where they are for the
// whole program.
const std::vector<Kind> &kinds() {
    static const std::vector<Kind> all = {
        {"notification_audits",
         [](int n) {
             return ticketWith([n](sheaf_int_object_s *job) {
                 setList(job, "job-notification-audits", n, [](int i) {
                     sheaf_int_object_s *o = nullptr;
                     // The second argument cycles through 1 to 4, while the text and job ID below
                     // differ for each audit.
                     newNotificationAudit(&o, 1 + i % 4, stamp(i));
                     setStringAttribute(o, "notification-audit-text", numbered("note ", i).c_str());
                     setStringAttribute(o, "notification-audit-job-id", numbered("job", i).c_str());
                     return o;
                 });
             });
         },
         nullptr},
        {"process_runs",
         [](int n) {
             return ticketWith([n](sheaf_int_object_s *job) {
                 setList(job, "job-process-runs", n, [](int i) {
                     sheaf_int_object_s *o = nullptr;
                     // All three stamps are taken from i, at i, i + 2 and i + 3, so no two of them
                     // are equal within one run.
                     newProcessRun(&o, stamp(i + 2), 2, stamp(i), stamp(i + 3));
                     return o;
                 });
             });
         },
         nullptr},
        {"modified_audits",
         [](int n) {
             // Same builder as for the deleted audits below; only the type number differs.
             return ticketWith([n](sheaf_int_object_s *job) { modifications(job, n, 3); });
         },
         nullptr},
        {"deleted_audits",
         [](int n) {
             return ticketWith([n](sheaf_int_object_s *job) { modifications(job, n, 2); });
         },
         nullptr},
        {"audit_medias",
         [](int n) {
             return ticketWith([n](sheaf_int_object_s *job) {
                 setList(job, "job-audit-medias", n, [](int i) {
                     sheaf_int_object_s *o = nullptr;
                     newMedia(&o, numbered("Audited", i).c_str());
                     // The weight cycles through 80 to 179, while the amount used grows with i and
                     // differs for each medium.
                     setDoubleAttribute(o, "media-weight", 80 + i % 100);
                     setDoubleAttribute(o, "media-amount-used", 1 + i);
                     setDateTimeAttribute(o, "media-amount-used-time-stamp", stamp(i));
                     return o;
                 });
             });
         },
         nullptr},
        {"usage_counters",
         [](int n) {
             return ticketWith([n](sheaf_int_object_s *job) {
                 setList(job, "job-usage-counters", n, [](int i) {
                     sheaf_int_object_s *o = nullptr;
                     newUsageCounter(&o);
                     // The ID and the amount differ from counter to counter; the unit and the
                     // reason are the same for all.
                     setStringAttribute(o, "usage-counter-id", numbered("counter", i).c_str());
                     setIntegerAttribute(o, "usage-counter-unit", 2);
                     setDoubleAttribute(o, "usage-counter-actual-amount", i);
                     setIntegerAttribute(o, "usage-counter-reason", 1);
                     setDateTimeAttribute(o, "usage-counter-time-stamp", stamp(i));
                     return o;
                 });
             });
         },
         nullptr},
        {"interleave_sheets",
         [](int n) {
             return ticketWith([n](sheaf_int_object_s *job) {
                 setList(job, "job-insert-sheets", n, [](int i) {
                     sheaf_int_range_s *sheet = nullptr;
                     // Each range holds one odd number: 1 for i = 0, 3 for i = 1, 5 for i = 2. No
                     // two ranges meet, so they cannot be joined into a longer one. The 2L makes
                     // the sum a long before it is passed on.
                     newRange(&sheet, 2L * i + 1, 2L * i + 1);
                     sheaf_int_range_s *at[] = {sheet, nullptr};
                     sheaf_int_object_s *o = nullptr;
                     // Position and content alternate together: even i gives a header with content
                     // 1, odd i a trailer with content 2.
                     newInsertSheetWithSheets(
                         &o, i % 2 ? SHEAF_POSITION_TRAILER : SHEAF_POSITION_HEADER, at);
                     setIntegerAttribute(o, "insert-sheet-content", 1 + i % 2);
                     return o;
                 });
             });
         },
         nullptr},
        {"banner_sheets",
         [](int n) {
             return ticketWith([n](sheaf_int_object_s *job) {
                 setList(job, "job-banner-sheets", n, [](int i) {
                     sheaf_int_object_s *o = nullptr;
                     // Headers for even i and trailers for odd i, so half of the list is of each
                     // sort.
                     newBannerSheet(&o,
                                    i % 2 ? SHEAF_BANNER_SHEET_TRAILER : SHEAF_BANNER_SHEET_HEADER);
                     setStringAttribute(o, "banner-sheet-text", numbered("banner ", i).c_str());
                     return o;
                 });
             });
         },
         nullptr},
        {"separator_sheets",
         [](int n) {
             return ticketWith([n](sheaf_int_object_s *job) {
                 setList(job, "job-separator-sheets", n, [](int i) {
                     sheaf_int_object_s *o = nullptr;
                     newSeparatorSheet(&o, SHEAF_SEPARATOR_SHEET_SLIP_COPY, nullptr);
                     // The amount is the only thing that tells one separator sheet from the next.
                     setIntegerAttribute(o, "separator-sheet-amount", 1 + i);
                     return o;
                 });
             });
         },
         nullptr},
        {"trim_bleed_marks",
         [](int) {
             // The count is ignored and the list gets a single mark, which serves as the pattern
             // in the written text. textOf then puts the n marks in its place.
             return ticketWith([](sheaf_int_object_s *job) {
                 setList(job, "job-trim-bleed-marks", 1, [](int) {
                     sheaf_int_object_s *o = nullptr;
                     newTrimBleedMark(&o, SHEAF_TRIM_BLEED_MARK_NAME_TRIM_MARK);
                     return o;
                 });
             });
         },
         [](int i) {
             // Width and name vary with i: the first mark is a BleedMark of width 1, the second a
             // TrimMark of width 2.
             return "<StripMark AbsoluteWidth=\"" + std::to_string(1 + i) +
                    "\" MarkContext=\"Cell\" MarkName=\"" + (i % 2 ? "TrimMark" : "BleedMark") +
                    "\"/>";
         }},
        {"register_marks",
         [](int) {
             return ticketWith([](sheaf_int_object_s *job) {
                 // One mark only, as for the trim and bleed marks; the n marks come from the
                 // function below.
                 setList(job, "job-register-marks", 1, [](int) {
                     sheaf_int_object_s *o = nullptr;
                     newRegisterMark(&o, SHEAF_REGISTER_MARK_NAME_REGISTER_MARK);
                     return o;
                 });
             });
         },
         [](int i) {
             // The first number of the offset differs for each mark, "1 0", "2 0" and so on, so no
             // two marks are the same.
             return "<StripMark Anchor=\"Center\" MarkContext=\"Cell\" MarkName=\"RegisterMark\" "
                    "Offset=\"" +
                    std::to_string(1 + i) + " 0\"/>";
         }},
        {"marks_with_images",
         [](int n) {
             return ticketWith([n](sheaf_int_object_s *job) {
                 setList(job, "job-marks", n, [](int i) { return mark(i, true); });
             });
         },
         nullptr},
        {"colorants",
         [](int n) {
             return ticketWith([n](sheaf_int_object_s *job) {
                 setList(job, "job-color-planes", n, [](int i) {
                     sheaf_int_object_s *o = nullptr;
                     newColorPlane(&o, numbered("Spot", i).c_str());
                     return o;
                 });
             });
         },
         nullptr},
        {"marks_without_images",
         [](int n) {
             return ticketWith([n](sheaf_int_object_s *job) {
                 setList(job, "job-marks", n, [](int i) { return mark(i, false); });
             });
         },
         nullptr},
        {"documents",
         [](int n) {
             return ticketWith([n](sheaf_int_object_s *job) {
                 setIntegerAttribute(job, "job-level-pages", 0);
                 // Starts at 1 because ticketWith has already given the job one document: for n =
                 // 1000 this adds 999.
                 for (int i = 1; i < n; ++i) {
                     sheaf_int_object_s *d = nullptr;
                     newDocument(&d, numbered("document", i).append(".pdf").c_str());
                     setIntegerAttribute(d, "document-number-pages", 4);
                     setIntegerAttribute(d, "sides", 1 + i % 2);
                     sheaf_int_object_s *c = nullptr;
                     // Every added document gets a container of its own, with a different file
                     // name: pack1.zip, pack2.zip and so on.
                     newContainer(&c, "application/zip", numbered("pack", i).append(".zip").c_str());
                     setObjectAttribute(d, "document-container", c);
                     addDocument(job, d);
                 }
             });
         },
         nullptr},
    };
    return all;
}

// Copies the library's text into a string before releasing it. A null text gives an empty string.
std::string written(sheaf_int_object_s *ticket) {
    char *text = nullptr;
    writeJobTicketString(ticket, &text);
    std::string out = text ? text : "";
    releaseJobTicketString(text);
    return out;
}

/* The text a kind's ticket of n elements is read from. */
std::string textOf(const Kind &kind, int n) {
    sheaf_int_object_s *ticket = kind.ticket(n);
    std::string text = written(ticket);
    destroy(ticket);
    // For the other kinds the written text already holds all n elements.
    if (!kind.stripMark) return text;
    size_t at = text.find("<StripMark");
    // The search passes on npos when there is no StripMark, so the one check below covers both a
    // missing tag and a missing end; the text is then returned as written.
    size_t end = at == std::string::npos ? at : text.find("/>", at);
    if (end == std::string::npos) return text;
    std::string marks;
    for (int i = 0; i < n; ++i)
        marks += kind.stripMark(i);
    // The length includes the two characters of "/>": with the tag at 100 and its "/>" at 150, 52
    // characters give way to the n marks.
    return text.replace(at, end + 2 - at, marks);
}

/* Writing the ticket read from the kind's text: for the strip marks that
 * is the ticket of n marks. */
void write(benchmark::State &state, const Kind &kind) {
    std::vector<sheaf_int_object_s *> tickets;
    for (int n : kSizes) {
        sheaf_int_object_s *ticket = nullptr;
        // A strip mark ticket built directly holds one mark, so it would be the same at every
        // size. Reading the repeated text gives a ticket that grows with n.
        if (kind.stripMark)
            newJobTicketInfoFromString(&ticket, textOf(kind, n).c_str());
        else
            ticket = kind.ticket(n);
        tickets.push_back(ticket);
    }
    // The step covers writing and releasing the text. Building the tickets above and destroying
    // them below are not timed.
    timeEverySize(state, kSizes, tickets, [](sheaf_int_object_s *ticket) {
        char *text = nullptr;
        writeJobTicketString(ticket, &text);
        benchmark::DoNotOptimize(text);
        releaseJobTicketString(text);
    });
    for (sheaf_int_object_s *ticket : tickets)
        destroy(ticket);
}

void read(benchmark::State &state, const Kind &kind) {
    std::vector<std::string> texts;
    // All texts are made before the timing starts, so the building and writing needed to get them
    // do not count as reading.
    for (int n : kSizes)
        texts.push_back(textOf(kind, n));
    timeEverySize(state, kSizes, texts, [](const std::string &text) {
        sheaf_int_object_s *read = nullptr;
        newJobTicketInfoFromString(&read, text.c_str());
        benchmark::DoNotOptimize(read);
        // Destroying the ticket is part of the timed step; it also keeps the tickets of earlier
        // iterations from filling the memory.
        destroy(read);
    });
}

} // namespace

int main(int argc, char **argv) {
    /* Every size in each of five iterations. */
    for (const Kind &kind : kinds()) {
        // The lambda keeps a reference to the kind, not a copy, and runs only once
        // runWithGrowthReport starts the benchmarks.
        benchmark::RegisterBenchmark((std::string("Read/") + kind.name).c_str(),
                                     [&kind](benchmark::State &s) { read(s, kind); })
            ->Iterations(5)
            ->Unit(benchmark::kMillisecond);
        benchmark::RegisterBenchmark((std::string("Write/") + kind.name).c_str(),
                                     [&kind](benchmark::State &s) { write(s, kind); })
            ->Iterations(5)
            ->Unit(benchmark::kMillisecond);
    }
    // The prefix has to be the one timeEverySize puts before the size: from the counter "ms
    // n=1000" the sampler cuts it off and reads 1000.
    return runWithGrowthReport(argc, argv, timePerSizeCounter("ms n="));
}
