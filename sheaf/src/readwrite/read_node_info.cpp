/*
 * read_node_info.cpp - the job node's administrative data read back: the
 * Comment elements of the JDF node, NodeInfo, and CustomerInfo with its
 * Contact and CustomerMessage children.
 *
 * Values the object model refuses are traced there and dropped; reading
 * goes on.
 */
#include "jobnode_internal.h"
#include "read_internal.h"
#include "sheaf_value_scan.h"

#include <cstring>

using namespace sheaf::rw;
using namespace sheaf::rw::jobnode;

namespace {

const char kMailto[] = "mailto:";

/* The root comments by Name: where their text goes (T the ticket, J the job). */
struct CommentRow {
    const char *name;
    const char *attribute;
    bool onTicket;
};
const CommentRow kComments[] = {
    {"TemplateDescription", "jt-comment", true},
    {"velacrest:BannerPageText", "job-banner-page-text", false},
    {"Orientation", "job-orientation-hint", false},
    {"UserText", "job-processing-information", false},
    {"velacrest:ApiVersion", "jt-api-version-from-jt", true},
};

/* A NodeInfo time: skipped when it is the placeholder (blanks around it
 * count for nothing, as around any stamp) or does not parse. */
void readNodeTime(sheaf_int_object_s *job, const char *attribute, const char *text) {
    if (!text || sheaf::isValueWord(text, SHEAF_NO_TIME_STAMP)) return;
    sheaf_int_date_time_s *dt = parseDateTime(text);
    if (dt && setDateTimeAttribute(job, attribute, dt) != SHEAF_OK) destroyDateTime(dt);
}

/* A NULL-terminated array of the texts (lent from the vector). */
std::vector<char *> textArray(std::vector<std::string> &texts) {
    std::vector<char *> array;
    for (std::string &t : texts)
        array.push_back(&t[0]);
    array.push_back(nullptr);
    return array;
}

int setTexts(sheaf_int_object_s *obj, const char *name, std::vector<std::string> &texts) {
    std::vector<char *> array = textArray(texts);
    return setStringsAttribute(obj, name, array.data());
}

/* The text as job-comment, or as one more value of job-comments (into the
 * batch when there is one); readJobComments. */
void readJobComment(DOMElement *comment, sheaf_int_object_s *job, const char *text, JobComments *batch) {
    if (!text) return;
    if (!hasValue(job, "job-comment") && !ElementAttr(comment, "ID").value()) {
        setStringAttribute(job, "job-comment", text);
        return;
    }
    if (batch) {
        batch->add(text);
        return;
    }
    std::vector<std::string> comments = stringValues(job, "job-comments");
    comments.emplace_back(text);
    setTexts(job, "job-comments", comments);
}

} // namespace

namespace sheaf::rw::jobnode {

void JobComments::commit() {
    if (texts_.empty()) return;
    std::vector<std::string> comments = stringValues(job_, "job-comments");
    const size_t before = comments.size();
    comments.insert(comments.end(), texts_.begin(), texts_.end());
    if (setTexts(job_, "job-comments", comments) != SHEAF_OK) {
        /* one by one, as each was read: what each set keeps stays */
        comments.resize(before);
        for (const std::string &text : texts_) {
            comments.push_back(text);
            if (setTexts(job_, "job-comments", comments) != SHEAF_OK) comments.pop_back();
        }
    }
    texts_.clear();
}

parser_result_s readComment(DOMElement *element, sheaf_int_object_s *ticket, JobComments *batch) {
    parser_result_s result{SHEAF_OK, 0, 0};
    sheaf_trace(">> Entering readCommentElement \n");
    ElementAttr name(element, "Name");
    sheaf_int_object_s *job = getJob(ticket);
    char *text = nullptr;
    if (name.value() && getText(element, &text).code == SHEAF_OK) {
        if (std::strcmp(name.value(), "JobDescription") == 0) readJobComment(element, job, text, batch);
        for (const CommentRow &row : kComments) {
            if (std::strcmp(row.name, name.value()) != 0) continue;
            int status = setStringAttribute(row.onTicket ? ticket : job, row.attribute, text);
            if (std::strcmp(row.attribute, "jt-api-version-from-jt") == 0) result.code = status;
        }
    }
    destroyText(text);
    sheaf_trace("<< Leaving readCommentElement \n");
    return result;
}

} // namespace sheaf::rw::jobnode

extern "C" {

/*
 * readCommentElement() - a Comment of the JDF node into the attribute its
 * Name stands for; JobDescription comments through readJobComments. The
 * code of storing the API version when that comment was read, else 0.
 */
SHEAF_API parser_result_s readCommentElement(DOMElement *element, sheaf_int_object_s *ticket) {
    return readComment(element, ticket, nullptr);
}

/*
 * readJobComments() - the text becomes job-comment, unless the job holds
 * one already or the comment has an ID: then it is one more value of
 * job-comments. So the unnumbered comment and the numbered list come back
 * into the attributes they were written from.
 */
SHEAF_API int readJobComments(DOMElement *comment, sheaf_int_object_s *job, const char *text) {
    readJobComment(comment, job, text, nullptr);
    return SHEAF_OK;
}

/* readNodeInfoElement() - priority and the print window of NodeInfo. */
SHEAF_API int readNodeInfoElement(DOMElement *element, sheaf_int_object_s *ticket) {
    sheaf_int_object_s *job = getJob(ticket);
    ElementAttr priority(element, "JobPriority");
    if (priority.value()) {
        int value = 0;
        if (!decimalInt(priority.value(), &value)) value = 0;
        setIntegerAttribute(job, "job-priority", value);
    }
    readNodeTime(job, "job-print-after-time", ElementAttr(element, "FirstStart").value());
    readNodeTime(job, "job-print-before-time", ElementAttr(element, "LastEnd").value());
    return SHEAF_OK;
}

/*
 * readCustomerInfoElement() - job name and billing code, the notifications
 * of the CustomerMessage children and the contact of the (last) Contact.
 */
SHEAF_API int readCustomerInfoElement(DOMElement *element, sheaf_int_object_s *ticket) {
    sheaf_trace(">> Entering getCustomerInfoElement \n");
    sheaf_int_object_s *job = getJob(ticket);
    ElementAttr jobName(element, "CustomerJobName"), billing(element, "BillingCode");
    if (jobName.value()) setStringAttribute(job, "job-name", jobName.value());
    if (billing.value()) setStringAttribute(job, "job-billing-code", billing.value());
    sheaf_int_attr_s *notifications = nullptr;
    if (newAttribute(&notifications, "job-notifications", VT_OBJECT, nullptr) != SHEAF_OK) {
        sheaf_trace("call to newAttribute failed for %s: internal error \n", "job-notifications");
        return SHEAF_OK;
    }
    for (DOMElement *child : childrenNamed(element, nullptr)) {
        std::string name = elementName(child);
        if (name == "CustomerMessage")
            readCustomerMessageElement(child, notifications);
        else if (name == "Contact")
            readContactElement(child, job);
    }
    if (getNumValues(notifications) > 0)
        setBuiltList(job, notifications);
    else
        destroyAttribute(notifications);
    sheaf_trace("<< Leaving getCustomerInfoElement \n");
    return SHEAF_OK;
}

/*
 * readCustomerMessageElement() - one notification: the events, the
 * addresses of the channels of the first known delivery type (without
 * their mailto: prefix), the comments and their languages.
 */
SHEAF_API int readCustomerMessageElement(DOMElement *message, sheaf_int_attr_s *notifications) {
    sheaf_trace(">> Entering readCustomerMessageElement\n");
    int result = SHEAF_OK;
    ElementAttr eventsText(message, "MessageEvents");
    std::vector<std::string> events, sendTo, languages, comments;
    for (const std::string &token : splitTokens(eventsText.value(), " "))
        events.emplace_back(fromStrGetNotificationEvent(token.c_str()));
    int delivery = 0;
    for (DOMElement *child : childrenNamed(message, nullptr)) {
        std::string name = elementName(child);
        if (name == "Comment") {
            AttrList attrs;
            getAttrs(child, attrs.out());
            for (attribute_value_s *a : attrs)
                if (a->name && std::strcmp(a->name, "Language") == 0 && a->value) languages.emplace_back(a->value);
            char *text = nullptr;
            if (getText(child, &text).code == SHEAF_OK && text) comments.emplace_back(text);
            destroyText(text);
        } else if (name == "ComChannel") {
            int channel = 0;
            AttrList attrs;
            getAttrs(child, attrs.out());
            for (attribute_value_s *a : attrs) {
                if (!a->name || !a->value) continue;
                if (std::strcmp(a->name, "ChannelType") == 0) {
                    channel = fromStrGetNotificationDelivery(a->value);
                    if (delivery == 0) delivery = channel;
                } else if (std::strcmp(a->name, "Locator") == 0 && channel == delivery) {
                    const char *address = a->value;
                    if (std::strncmp(address, kMailto, sizeof kMailto - 1) == 0) address += sizeof kMailto - 1;
                    sendTo.emplace_back(address);
                }
            }
        }
    }
    if (events.empty()) {
        /* the object model makes no notification without events */
        sheaf_trace("CustomerMessage without MessageEvents skipped\n");
        sheaf_trace("<< Leaving readCustomerMessageElement\n");
        return SHEAF_OK;
    }
    std::vector<char *> eventArray = textArray(events);
    sheaf_int_object_s *notification = nullptr;
    result = newNotification(&notification, nullptr, eventArray.data(), 0);
    if (result == SHEAF_OK) {
        if (!sendTo.empty()) setTexts(notification, "notification-send-to", sendTo);
        if (delivery != 0) setIntegerAttribute(notification, "notification-delivery-type", delivery);
        if (!languages.empty()) setTexts(notification, "notification-language", languages);
        if (!comments.empty()) result = setTexts(notification, "notification-comment", comments);
        if (addValue(notifications, notification) != SHEAF_OK) destroy(notification);
    }
    sheaf_trace("<< Leaving readCustomerMessageElement\n");
    return result;
}

/* readContactElement() - the contact types and the (last) company into job-contact-info. */
SHEAF_API int readContactElement(DOMElement *contact, sheaf_int_object_s *job) {
    sheaf_int_object_s *info = nullptr;
    int status = newContactInfo(&info);
    if (status != SHEAF_OK) return status;
    ElementAttr types(contact, "ContactTypes");
    sheaf_int_attr_s *typeList = nullptr;
    if (types.value() && newAttribute(&typeList, "contact-info-types", VT_INTEGER_LIST, nullptr) == SHEAF_OK) {
        /* a type without keyword is not set; as a 0 cell it would hide the types after it */
        for (const std::string &token : splitTokens(types.value(), ", "))
            if (int type = fromStrGetContactInfoType(token.c_str())) addValue(typeList, &type);
        setBuiltList(info, typeList);
    }
    for (DOMElement *company : childrenNamed(contact, "Company")) {
        ElementAttr name(company, "OrganizationName");
        if (name.value()) setStringAttribute(info, "contact-info-company", name.value());
    }
    status = setObjectAttribute(job, "job-contact-info", info);
    if (status != SHEAF_OK) destroy(info);
    return status;
}

} // extern "C"
