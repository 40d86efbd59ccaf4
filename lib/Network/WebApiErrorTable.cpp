#include "lib/Network/WebApiErrorTable.h"

#include <QMap>

void FillWebApiErrorTable(QMap<int, int>& table)
{
    // web-API error code -> UI text id (text key in the comment)
    static const struct
    {
        int code;
        int textId;
    } entries[] = {
        {102, 3681},  // tq_common_str_service_disabled
        {105, 3497},  // tq_common_error_privilege_not_enough
        {106, 3500},  // tq_common_error_timeout
        {107, 2768},  // login_error_interrupt
        {160, 3497},  // tq_common_error_privilege_not_enough
        {402, 1150},  // camera_save_when_disable
        {406, 3637},  // tq_common_related_servers_conn_failed
        {407, 3101},  // tq_centralized_cms_closed_reload
        {408, 1091},  // camera_mnt_conflict_multi_enable
        {409, 1594},  // event_event_lock_warning
        {414, 1657},  // event_some_event_not_exist
        {415, 3161},  // tq_centralized_msg_connect_failed
        {416, 3162},  // tq_centralized_msg_connect_host_failed
        {417, 945},   // camera_conn_test_fail_msg
        {418, 3604},  // tq_common_object_not_exist
        {419, 3432},  // tq_common_common_name_repetition
        {420, 827},   // camera_camera_name_repetition
        {421, 5249},  // viewdeck_vd_has_been_added
        {422, 3215},  // tq_centralized_test_conn_cms_disabled_alert
        {423, 3169},  // tq_centralized_no_space_migrate
        {424, 1198},  // camera_upgrade_rb
        {425, 1033},  // camera_invalid_folder_name
        {426, 2244},  // liveview_alert_no_quota_record_manually
        {427, 1443},  // event_achieving_export_status_no_space
        {428, 551},   // cam_archiving_alert_rb_version_different
        {429, 550},   // cam_archiving_alert_archive_version_is_newer
        {430, 1434},  // event_achieving_export_msg_no_event
        {431, 1443},  // event_achieving_export_status_no_space
        {432, 19},    // action_rule_cannot_enable_rule_with_invalid_devcie
        {434, 151},   // action_rule_same_rule_exist
        {435, 3654},  // tq_common_service_unavailable_under_non_rec_mode
        {436, 3496},  // tq_common_error_invalid
        {437, 3499},  // tq_common_error_system
        {438, 2831},  // options_error_format
        {439, 3704},  // tq_common_too_many_items_selected
        {441, 3366},  // tq_common_commfail
        {443, 2954},  // share_folder_share_already_exist
        {445, 1533},  // event_delete_using_share
        {446, 659},   // camera_batch_duplicate_folder_name
        {447, 141},   // action_rule_rule_action_error
        {449, 1530},  // event_delete_migrating_share
        {450, 626},   // camera_apply_on_migrating_cam_warn
        {451, 4706},  // system_wcache_failed_due_to_secure_erase
        {452, 4414},  // tq_privilege_no_such_user
        {453, 3501},  // tq_common_error_usernum_exceed_limit
        {455, 4415},  // tq_privilege_no_user_chosen
        {456, 4366},  // tq_privilege_error_apply_occupied
        {457, 684},   // camera_cam_cap_error
        {458, 683},   // camera_cam_cap_err_host
        {459, 687},   // camera_cam_cap_newly_load
        {460, 690},   // camera_cam_cap_unsupport
        {461, 932},   // camera_conn_test_err_auth
        {462, 1212},  // common_conn_test_err_host
        {463, 1214},  // common_conn_test_err_model
        {464, 932},   // camera_conn_test_err_auth
        {465, 939},   // camera_conn_test_err_multipart
        {466, 937},   // camera_conn_test_err_mjpeg
        {467, 943},   // camera_conn_test_err_udpstream
        {468, 1215},  // common_conn_test_error
        {469, 3223},  // tq_centralized_unsupport_on_non_privileged_mode
        {471, 3170},  // tq_centralized_notadminuser
        {472, 3211},  // tq_centralized_tq_perm_denied
        {473, 992},   // camera_enable_fail_exceed_max_cam
        {474, 1400},  // emap_emap_volume_limit
        {475, 4404},  // tq_privilege_no_authorized_emap
        {476, 4371},  // tq_privilege_failed_load_user
        {477, 1151},  // camera_save_when_disconnect
        {478, 3226},  // tq_centralized_upgrade_required
        {479, 3494},  // tq_common_err_pass
        {480, 1385},  // emap_emap_alert_upload_failure
        {481, 1402},  // emap_failed_read_image_attr
        {482, 4519},  // tq_reindex_err_same_task_running
        {483, 4518},  // tq_reindex_err_evt_moving_task_running
        {484, 2967},  // share_folder_share_forbidden
        {485, 2924},  // share_folder_error_mp_share
        {486, 2922},  // share_folder_error_mp_external
        {488, 143},   // action_rule_rule_event_error
        {489, 3095},  // tq_centralized_cannot_edit_cuz_duplicated
        {490, 1755},  // failover_no_available_failover_server
        {491, 2900},  // share_folder_conn_rv_fail
        {492, 2918},  // share_folder_error_folder_busy
        {493, 2947},  // share_folder_not_support
        {494, 2973},  // share_folder_umount_fail
        {495, 2906},  // share_folder_disconnect_fail
        {496, 2927},  // share_folder_error_save_property
        {497, 2921},  // share_folder_error_mp_encshare
        {498, 2923},  // share_folder_error_mp_mp
        {499, 2915},  // share_folder_err_user_home
        {500, 2912},  // share_folder_err_skeinhold
        {501, 2933},  // share_folder_invalid_local_host
        {502, 2896},  // share_folder_bad_remote_folder
        {503, 2914},  // share_folder_err_permission_denied
        {504, 2941},  // share_folder_mount_remote_fail_reach_limit
        {505, 2913},  // share_folder_err_no_such_device
        {506, 2940},  // share_folder_mount_point_not_empty
        {507, 4245},  // tq_notification_google_auth_failed
        {520, 424},   // axis_access_controller_duplicate_card_info
        {521, 214},   // archive_hb_version_incompatible
        {522, 193},   // archive_apply_on_migrating_arch_pull_task_warn
        {525, 1526},  // event_delete_arch_using_share
        {526, 2931},  // share_folder_get_lock_failed
        {4312, 2504}, // localdisplay_tcpip_ip_used
        {4316, 4597}, // system_error_applying_network_setting
    };
    for (const auto& e : entries)
        table.insert(e.code, e.textId);
}
