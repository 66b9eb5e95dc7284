/*
 * write_job_node.cpp - the job's administrative data in the JDF document:
 * root comments, activation and hold, CustomerInfo with its contact and
 * messages, NodeInfo, the printing type, velacrest:Authentication, the
 * units comments and the template version with the Created agent.
 *
 * Every resource is asked of its getter only when a value is about to be
 * written, so a resource that receives nothing is not made here.
 */
#include "jobnode_internal.h"

#include <cstring>

using namespace sheaf::rw;
using namespace sheaf::rw::jobnode;

namespace {

const char kActivation[] = "Activation";
const char kActivationDetails[] = "velacrest:ActivationDetails";
const char kJobDescription[] = "JobDescription";
const char kUserText[] = "UserText";
const char kMailto[] = "mailto:";
const int kDeliveryEmail = 1;

/*
 * The Activation a hold writes: job-hold, the hold actions it is written
 * with (none listed: any), the keyword. A hold or action that no row
 * lists writes nothing, and the root keeps the Activation it was made with.
 * job-hold -1 stands for not set.
 */
struct ActivationRow {
    int hold;
    std::vector<int> actions;
    const char *activation;
};
const ActivationRow kActivations[] = {
    {-1, {}, "Informative"},
    {0, {0, 3, 4, 5, 6}, "Active"},
    {1, {0, 1, 2}, "Held"},
};

/* The units comments: attribute, where the comment goes, the JDF attribute it describes. */
struct UnitsRow {
    const char *attribute;
    jdf_element_getter_fn parent;
    const char *describes;
};
const UnitsRow kUnits[] = {
    {"job-number-up-creep-units", getLayoutPreparationParams, "CreepValue"},
    {"job-number-up-scb-units", getLayoutPreparationParams, "SurfaceContentsBox"},
    {"job-number-up-gutter-units", getLayoutPreparationParams, "ImplicitGutter"},
    {"job-image-shift-units", getJobImageShiftElement, "ShiftFront"},
    {"job-trimming-units", getTrimming, "TrimmingOffset"},
};

/* A root comment from a text attribute of the job. */
void writeRootComment(jdf_template_info_s *context, sheaf_int_object_s *job, const char *attribute,
                      const char *name) {
    std::string text;
    if (stringValue(job, attribute, &text))
        addComment(getJDFElement(context), text.c_str(), nullptr, name);
}

/* A text attribute of the job onto an attribute of the getter's resource. */
void writeText(jdf_template_info_s *context, sheaf_int_object_s *job, const char *attribute,
               const char *jdfName, jdf_element_getter_fn getter) {
    std::string text;
    if (stringValue(job, attribute, &text))
        writeJDFAttr(context, jdfName, text.c_str(), 0, nullptr, nullptr, getter);
}

void writeDateTime(jdf_template_info_s *context, sheaf_int_object_s *job, const char *attribute,
                   const char *jdfName, jdf_element_getter_fn getter) {
    if (auto *dt = static_cast<sheaf_int_date_time_s *>(firstObject(job, attribute)))
        writeJDFAttr(context, jdfName, dateTimeText(dt).c_str(), 0, nullptr, nullptr, getter);
}

} // namespace

extern "C" {

/*
 * writeJobComment() - job-comment as a JobDescription comment of the root,
 * then each value of job-comments as one with ID "CM" and its number among
 * the numbered comments written.
 */
SHEAF_API void writeJobComment(jdf_template_info_s *context, sheaf_int_object_s *job) {
    sheaf_trace(">> entering writeJobComment\n");
    writeRootComment(context, job, "job-comment", kJobDescription);
    int number = 0;
    for (const std::string &text : stringValues(job, "job-comments")) {
        DOMElement *comment = addComment(getJDFElement(context), text.c_str(), nullptr, kJobDescription);
        if (comment) put(comment, "ID", "CM" + formatInt(number++));
    }
    sheaf_trace("<< leaving writeJobComment\n");
}

/* writeJobProcessingInformation() - job-processing-information as a UserText comment. */
SHEAF_API void writeJobProcessingInformation(jdf_template_info_s *context, sheaf_int_object_s *job) {
    sheaf_trace(">> entering writeJobProcessingInformation\n");
    writeRootComment(context, job, "job-processing-information", kUserText);
    sheaf_trace("<< leaving writeJobProcessingInformation\n");
}

/* writeJobOrientationHint() - job-orientation-hint as an Orientation comment. */
SHEAF_API void writeJobOrientationHint(jdf_template_info_s *context, sheaf_int_object_s *job) {
    std::string text;
    if (!stringValue(job, "job-orientation-hint", &text)) return;
    sheaf_trace("\t orientation hint = %s \n", text.c_str());
    addComment(getJDFElement(context), text.c_str(), nullptr, "Orientation");
}

/*
 * writeHold() - the root's Activation from job-hold and job-hold-action:
 * Informative when the job sets no hold, Active or Held for the actions
 * that go with them; nothing for any other pair.
 */
SHEAF_API void writeHold(jdf_template_info_s *context, sheaf_int_object_s *job) {
    int hold = -1, action = 0;
    intValue(job, "job-hold", &hold);
    intValue(job, "job-hold-action", &action);
    for (const ActivationRow &row : kActivations) {
        if (row.hold != hold) continue;
        bool listed = row.actions.empty();
        for (int a : row.actions)
            listed = listed || a == action;
        if (listed)
            writeJDFAttr(context, kActivation, row.activation, 0, nullptr, nullptr, getJDFElement);
        return;
    }
}

/* writeHoldAction() - velacrest:ActivationDetails when both hold and action are set. */
SHEAF_API void writeHoldAction(jdf_template_info_s *context, sheaf_int_object_s *job) {
    int hold = 0, action = 0;
    if (!intValue(job, "job-hold", &hold) || !intValue(job, "job-hold-action", &action)) return;
    writeJDFAttr(context, kActivationDetails, getJobHoldActionString(action), 0, nullptr, nullptr,
                 getJDFElement);
}

/* writeCustomerInfo() - job name and billing code on CustomerInfo. */
SHEAF_API void writeCustomerInfo(jdf_template_info_s *context, sheaf_int_object_s *job) {
    writeText(context, job, "job-name", "CustomerJobName", getCustomerInfo);
    writeText(context, job, "job-billing-code", "BillingCode", getCustomerInfo);
}

/*
 * writeContactInfo() - a Contact of CustomerInfo with its Company and its
 * ContactTypes. A type without keyword is left out of the list.
 */
SHEAF_API void writeContactInfo(jdf_template_info_s *context, sheaf_int_object_s *job) {
    auto *contact = static_cast<sheaf_int_object_s *>(firstObject(job, "job-contact-info"));
    if (!contact) return;
    std::string company;
    bool hasCompany = stringValue(contact, "contact-info-company", &company);
    std::vector<std::string> types;
    for (int type : intValues(contact, "contact-info-types"))
        if (const char *keyword = getContactInfoTypeString(type)) types.emplace_back(keyword);
    if (!hasCompany && types.empty()) return;
    DOMElement *element = appendElement(getCustomerInfo(context), "Contact");
    if (!element) return;
    if (hasCompany) put(appendElement(element, "Company"), "OrganizationName", company);
    if (!types.empty()) put(element, "ContactTypes", joined(types));
}

/* writeJobNotifications() - one CustomerMessage per notification, in order. */
SHEAF_API void writeJobNotifications(jdf_template_info_s *context, sheaf_int_object_s *job) {
    for (void *notification : objects(job, "job-notifications"))
        writeNotification(context, static_cast<sheaf_int_object_s *>(notification));
}

/*
 * writeNotification() - a CustomerMessage showing the user text, with the
 * events, the channels of the delivery and the comment of the notification.
 */
SHEAF_API void writeNotification(jdf_template_info_s *context, sheaf_int_object_s *notification) {
    if (!notification) return;
    DOMElement *message = appendElement(getCustomerInfo(context), "CustomerMessage");
    if (!message) return;
    put(message, "ShowList", kUserText);
    writeNotificationEvents(notification, message);
    writeNotificationTypeAndSendTo(notification, message);
    std::string comment, language;
    if (stringValue(notification, "notification-comment", &comment)) {
        bool hasLanguage = stringValue(notification, "notification-language", &language);
        addComment(message, comment.c_str(), hasLanguage ? language.c_str() : nullptr, kUserText);
    }
}

/* writeNotificationEvents() - MessageEvents: every event, unchanged, joined by blanks. */
SHEAF_API void writeNotificationEvents(sheaf_int_object_s *notification, DOMElement *message) {
    std::string events = joined(stringValues(notification, "notification-events"));
    if (!events.empty()) put(message, "MessageEvents", events);
}

/*
 * writeNotificationTypeAndSendTo() - one ComChannel per address: the
 * delivery keyword and the address, as a mailto URL for e-mail.
 */
SHEAF_API void writeNotificationTypeAndSendTo(sheaf_int_object_s *notification, DOMElement *message) {
    int delivery = 0;
    if (!intValue(notification, "notification-delivery-type", &delivery)) return;
    for (const std::string &address : stringValues(notification, "notification-send-to")) {
        DOMElement *channel = appendElement(message, "ComChannel");
        if (!channel) continue;
        put(channel, "ChannelType", getNotificationDeliveryString(delivery));
        put(channel, "Locator", delivery == kDeliveryEmail ? kMailto + address : address);
    }
}

/* writeJobUnits() - a Description comment per units text, naming the attribute it describes. */
SHEAF_API void writeJobUnits(jdf_template_info_s *context, sheaf_int_object_s *job) {
    for (const UnitsRow &row : kUnits) {
        std::string units;
        if (stringValue(job, row.attribute, &units))
            addCommentWithAttribute(row.parent(context), units.c_str(), row.describes);
    }
}

/* writeJobPriority() - JobPriority of NodeInfo. */
SHEAF_API void writeJobPriority(jdf_template_info_s *context, sheaf_int_object_s *job) {
    int priority = 0;
    if (intValue(job, "job-priority", &priority))
        writeJDFAttr(context, "JobPriority", formatInt(priority).c_str(), 0, nullptr, nullptr, getNodeInfo);
}

/* writeJobPrintTime() - FirstStart and LastEnd of NodeInfo. */
SHEAF_API void writeJobPrintTime(jdf_template_info_s *context, sheaf_int_object_s *job) {
    writeDateTime(context, job, "job-print-after-time", "FirstStart", getNodeInfo);
    writeDateTime(context, job, "job-print-before-time", "LastEnd", getNodeInfo);
}

/* writeJobPrintingType() - PrintingType of DigitalPrintingParams; nothing without keyword. */
SHEAF_API void writeJobPrintingType(jdf_template_info_s *context, sheaf_int_object_s *job) {
    int type = 0;
    if (!intValue(job, "job-printing-type", &type)) return;
    if (const char *keyword = getPrintingTypeString(type))
        writeJDFAttr(context, "PrintingType", keyword, 0, nullptr, nullptr, getDigitalPrintingParams);
}

/*
 * writeAuthentication() - velacrest:Authentication with the login name and
 * password for the printer. The format carries the password as it is; it
 * never reaches a trace line.
 */
SHEAF_API void writeAuthentication(jdf_template_info_s *context, sheaf_int_object_s *job) {
    std::string login, password;
    bool hasLogin = stringValue(job, "job-authentication-login-name", &login);
    bool hasPassword = stringValue(job, "job-authentication-password", &password);
    if (!hasLogin && !hasPassword) return;
    DOMElement *element = appendElement(getJDFElement(context), "velacrest:Authentication");
    if (!element) return;
    if (hasLogin) put(element, "LoginName", login);
    if (hasPassword) put(element, "Password", password);
}

/*
 * writeJobTicketAttrs() - the last step: TemplateVersion of the root, and
 * the project id and version as the agent of the last Created audit (a new
 * one when there is none).
 */
SHEAF_API void writeJobTicketAttrs(jdf_template_info_s *context, sheaf_int_object_s *ticket) {
    std::string version, projectId, projectVersion;
    if (stringValue(ticket, "jt-version", &version))
        writeJDFAttr(context, "TemplateVersion", version.c_str(), 0, nullptr, nullptr, getJDFElement);
    bool hasId = stringValue(ticket, "jt-project-id", &projectId);
    bool hasVersion = stringValue(ticket, "jt-project-version", &projectVersion);
    if (!hasId && !hasVersion) return;
    DOMElement *pool = getAuditPool(context);
    DOMElement *created = lastChildElement(pool, "Created");
    if (!created) {
        created = appendElement(pool, "Created");
        if (!created) return;
        put(created, "TimeStamp", SHEAF_NO_CREATED_TIME_STAMP);
    }
    if (hasId) put(created, "AgentName", projectId);
    if (hasVersion) put(created, "AgentVersion", projectVersion);
}

} // extern "C"
