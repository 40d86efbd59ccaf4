#include "main/app/Notification/Text/NotifyEventText.h"

#include "lib/Text/TextLookup.h"

#include <iterator>

namespace {
// Text keys of the event types by number; a null key is a type without a text of its own.
const char* const kEventTypeKeys[] = {
    "tq_filter_motion_detected",                     // 0
    "tq_filter_connection_lost",                     // 1
    "tq_filter_connection_resume",                   // 2
    "tq_filter_recording_failed",                    // 3
    "tq_filter_tampering_detected",                  // 4
    "tq_filter_audio_detected",                      // 5
    "tq_filter_di_triggered",                        // 6
    "tq_filter_pir_detected",                        // 7
    "tq_filter_add_camera",                          // 8
    "tq_filter_del_camera",                          // 9
    "tq_filter_la_event_detected",                   // 10
    "tq_filter_doorbell_detected",                   // 11
    "tq_filter_acap_detected",                       // 12
    "tq_filter_rotation_limit_reached",              // 13
    "tq_filter_stop_rec_limit_reached",              // 14
    "tq_filter_ext_di_triggered",                    // 15
    "tq_notification_device_conn_lost",              // 16
    "tq_notification_device_conn_resumed",           // 17
    "tq_notification_device_added",                  // 18
    "tq_notification_device_deleted",                // 19
    "tq_filter_vd_added",                            // 20
    "tq_filter_vd_deleted",                          // 21
    "tq_notification_vd_conn_lost",                  // 22
    "tq_filter_vd_connection_resumed",               // 23
    "tq_notification_fan_failed",                    // 24
    "tq_notification_overheat",                      // 25
    "tq_filter_slave_hb_added",                      // 26
    "tq_filter_slave_hb_deleted",                    // 27
    "tq_notification_rec_server_conn_lost",          // 28
    "tq_notification_rec_server_conn_resumed",       // 29
    "tq_notification_rec_storage_installed",         // 30
    "tq_notification_rec_storage_removed",           // 31
    "tq_notification_failover_start",                // 32
    "tq_notification_failover_finished",             // 33
    "tq_notification_failover_recover_start",        // 34
    "tq_notification_failover_recover_stop",         // 35
    "tq_filter_snapshot_archive_limit_reached",      // 36
    nullptr,                                         // 37
    "tq_filter_door_access_detected",                // 38
    "tq_filter_door_lock_detected",                  // 39
    "tq_filter_door_unlock_detected",                // 40
    "tq_filter_rex_detected",                        // 41
    "tq_notification_access_granted",                // 42
    "tq_notification_access_denied",                 // 43
    "tq_notification_door_alarm_detected",           // 44
    "tq_notification_door_tampering_detected",       // 45
    "tq_notification_door_conn_lost",                // 46
    "tq_notification_door_conn_resumed",             // 47
    "tq_notification_controller_alarm_logged",       // 48
    "tq_notification_controller_casing_open",        // 49
    nullptr,                                         // 50
    "transactions_new_transaction",                  // 51
    "transactions_transactions_canceled",            // 52
    "transactions_transactions_incomplete",          // 53
    "transactions_transactions_finished",            // 54
    nullptr,                                         // 55
    "log_ui_desc_arch_disconnected",                 // 56
    "log_ui_desc_arch_back_to_normal",               // 57
    "log_ui_desc_arch_unauthorized",                 // 58
    "log_ui_desc_arch_incompatible",                 // 59
    "log_ui_desc_arch_rotate_dueto_nospace",         // 60
    "log_ui_desc_arch_stop_archive_dueto_nospace",   // 61
    "log_ui_desc_arch_rotate_by_day_limit",          // 62
    "log_ui_desc_arch_rotate_by_size_limit",         // 63
    "log_ui_desc_archiving_task_completed",          // 64
    "tq_filter_stop_archiving_limit_reached",        // 65
    "log_ui_desc_msg_notify_mail_send_failed",       // 66
    "log_ui_desc_msg_notify_sms_send_failed",        // 67
    "log_ui_desc_msg_notify_push_serv_send_failed",  // 68
    "tq_notification_doorbell_calling_msg",          // 69
    "action_rule_desc_event_cam_iva_event_detected", // 70
    "axis_access_controller_door_battery_alarm",     // 71
    "log_ui_desc_arch_daily_archived_recordings",    // 72
    "axis_access_controller_network_lost",           // 73
    "axis_access_controller_user_alarm",             // 74
    "log_ui_desc_msg_vd_usb_detected",               // 75
    nullptr,                                         // 76
    nullptr,                                         // 77
    nullptr,                                         // 78
};
static_assert(std::size(kEventTypeKeys) == 79, "event types 0 to 78");

bool ReadNumber(const QString& text, int* value)
{
    bool ok = false;
    *value = text.trimmed().toInt(&ok);
    return ok;
}
} // namespace

QString GetEventGroupText(int groupType)
{
    static const char* const keys[] = {"tq_common_common_all",
                                       "tq_common_system",
                                       "tq_common_common_camera",
                                       "tq_common_common_iomodule",
                                       "tq_common_common_vd",
                                       "tq_common_tarnwatch_server",
                                       "axis_access_controller_access_control",
                                       "tq_common_external_device_capitalization",
                                       "transactions_transactions",
                                       "archive_stowhold"};
    if (groupType < 0 || groupType >= int(std::size(keys)))
        return TranslateTextKey("tq_common_common_none");
    return TranslateTextKey(keys[groupType]);
}

QString UndefinedEventText()
{
    return QStringLiteral("undefined");
}

QString GetEventTypeText(int eventType)
{
    if (eventType < 0 || eventType >= int(std::size(kEventTypeKeys)))
        return UndefinedEventText();
    const char* key = kEventTypeKeys[eventType];
    return key ? TranslateTextKey(key) : QString();
}

QString EventGroupTypeText(const QString& groupType)
{
    int value = 0;
    return GetEventGroupText(ReadNumber(groupType, &value) ? value : -1);
}

QString EventTypeText(const QString& eventType)
{
    int value = 0;
    return ReadNumber(eventType, &value) ? GetEventTypeText(value) : UndefinedEventText();
}

bool IsBatchScheduleEvent(const QString& eventKey, int kind)
{
    int value = 0;
    return !(kind == 1 && ReadNumber(eventKey, &value) && value == 6);
}
