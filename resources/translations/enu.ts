<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en_US">
<context>
    <name>global</name>
    <message>
        <source>action_rule_access_controller</source>
        <translation>Access controller</translation>
    </message>
    <message>
        <source>action_rule_access_denied</source>
        <translation>Access denied</translation>
    </message>
    <message>
        <source>action_rule_access_granted</source>
        <translation>Access granted</translation>
    </message>
    <message>
        <source>action_rule_act_cant_execute</source>
        <translation>The action cannot be executed.</translation>
    </message>
    <message>
        <source>action_rule_act_result_ignored</source>
        <translation>Ignored</translation>
    </message>
    <message>
        <source>action_rule_act_result_interrupted</source>
        <translation>Interrupted</translation>
    </message>
    <message>
        <source>action_rule_action_device</source>
        <translation>Action device</translation>
    </message>
    <message>
        <source>action_rule_action_result</source>
        <translation>Action result</translation>
    </message>
    <message>
        <source>action_rule_action_rule</source>
        <translation>Action Rule</translation>
    </message>
    <message>
        <source>action_rule_action_type</source>
        <translation>Action type</translation>
    </message>
    <message>
        <source>action_rule_action_type_hint</source>
        <translation>Action type</translation>
    </message>
    <message>
        <source>action_rule_add_rule</source>
        <translation>Add rule</translation>
    </message>
    <message>
        <source>action_rule_allow_act</source>
        <translation>Allow action</translation>
    </message>
    <message>
        <source>action_rule_available_time</source>
        <translation>Active</translation>
    </message>
    <message>
        <source>action_rule_cam_act_disable</source>
        <translation>Camera action disable</translation>
    </message>
    <message>
        <source>action_rule_cam_act_enable</source>
        <translation>Camera action enable</translation>
    </message>
    <message>
        <source>action_rule_cam_evt_disabled</source>
        <translation>Camera event disabled</translation>
    </message>
    <message>
        <source>action_rule_cam_evt_enabled</source>
        <translation>Camera event enabled</translation>
    </message>
    <message>
        <source>action_rule_cannot_enable_rule_with_disable_devcie</source>
        <translation>Cannot enable rule with disable device</translation>
    </message>
    <message>
        <source>action_rule_cannot_enable_rule_with_invalid_devcie</source>
        <translation>At least one of the selected rule(s) can not be executed properly. Please check if the status of the corresponding device(s) is abnormal.</translation>
    </message>
    <message>
        <source>action_rule_casing_open</source>
        <translation>Casing open</translation>
    </message>
    <message>
        <source>action_rule_connection_normal</source>
        <translation>Connection normal</translation>
    </message>
    <message>
        <source>action_rule_desc_act_cam_audio_out</source>
        <translation>Audio out</translation>
    </message>
    <message>
        <source>action_rule_desc_act_cam_audio_out_sche</source>
        <translation>Audio out schedule</translation>
    </message>
    <message>
        <source>action_rule_desc_act_cam_auto_pan</source>
        <translation>Auto pan</translation>
    </message>
    <message>
        <source>action_rule_desc_act_cam_auto_pan_sche</source>
        <translation>Auto pan schedule</translation>
    </message>
    <message>
        <source>action_rule_desc_act_cam_digital_out_disable_sche</source>
        <translation>Digital out disable schedule</translation>
    </message>
    <message>
        <source>action_rule_desc_act_cam_digital_out_sche</source>
        <translation>Digital out schedule</translation>
    </message>
    <message>
        <source>action_rule_desc_act_cam_digital_output</source>
        <translation>Digital output</translation>
    </message>
    <message>
        <source>action_rule_desc_act_cam_digital_output_disable</source>
        <translation>Digital output disable</translation>
    </message>
    <message>
        <source>action_rule_desc_act_cam_disabled</source>
        <translation>Disabled</translation>
    </message>
    <message>
        <source>action_rule_desc_act_cam_disabled_sche</source>
        <translation>Disabled schedule</translation>
    </message>
    <message>
        <source>action_rule_desc_act_cam_enable</source>
        <translation>Enable</translation>
    </message>
    <message>
        <source>action_rule_desc_act_cam_enable_sche</source>
        <translation>Enable schedule</translation>
    </message>
    <message>
        <source>action_rule_desc_act_cam_object_tracking</source>
        <translation>Object tracking</translation>
    </message>
    <message>
        <source>action_rule_desc_act_cam_object_tracking_sche</source>
        <translation>Object tracking schedule</translation>
    </message>
    <message>
        <source>action_rule_desc_act_cam_patrol</source>
        <translation>Patrol</translation>
    </message>
    <message>
        <source>action_rule_desc_act_cam_patrol_sche</source>
        <translation>Patrol schedule</translation>
    </message>
    <message>
        <source>action_rule_desc_act_cam_preset</source>
        <translation>Preset</translation>
    </message>
    <message>
        <source>action_rule_desc_act_cam_preset_sche</source>
        <translation>Preset schedule</translation>
    </message>
    <message>
        <source>action_rule_desc_act_cam_record</source>
        <translation>Record</translation>
    </message>
    <message>
        <source>action_rule_desc_act_cam_snapshot</source>
        <translation>Snapshot</translation>
    </message>
    <message>
        <source>action_rule_desc_act_cam_snapshot_sche</source>
        <translation>Snapshot schedule</translation>
    </message>
    <message>
        <source>action_rule_desc_act_cam_stop_record</source>
        <translation>Stop record</translation>
    </message>
    <message>
        <source>action_rule_desc_act_iomodule_digital_out_disable_sche</source>
        <translation>Out disable schedule</translation>
    </message>
    <message>
        <source>action_rule_desc_act_iomodule_digital_out_sche</source>
        <translation>Out schedule</translation>
    </message>
    <message>
        <source>action_rule_desc_act_iomodule_digital_output</source>
        <translation>Output</translation>
    </message>
    <message>
        <source>action_rule_desc_act_iomodule_digital_output_disable</source>
        <translation>Output disable</translation>
    </message>
    <message>
        <source>action_rule_desc_act_tq_audio_out</source>
        <translation>Action Tarnwatch audio out</translation>
    </message>
    <message>
        <source>action_rule_desc_act_tq_audio_out_sche</source>
        <translation>Action Tarnwatch audio out schedule</translation>
    </message>
    <message>
        <source>action_rule_desc_act_tq_enter_home_mode</source>
        <translation>Action Tarnwatch enter home mode</translation>
    </message>
    <message>
        <source>action_rule_desc_act_tq_leave_home_mode</source>
        <translation>Action Tarnwatch leave home mode</translation>
    </message>
    <message>
        <source>action_rule_desc_act_vd_audio_out</source>
        <translation>Action Viewdeck audio out</translation>
    </message>
    <message>
        <source>action_rule_desc_act_vd_audio_out_sche</source>
        <translation>Action Viewdeck audio out schedule</translation>
    </message>
    <message>
        <source>action_rule_desc_and</source>
        <translation>and</translation>
    </message>
    <message>
        <source>action_rule_desc_event_cam_app_with_trig_type</source>
        <translation>App with trigger type</translation>
    </message>
    <message>
        <source>action_rule_desc_event_cam_audio_with_trig_type</source>
        <translation>Audio with trigger type</translation>
    </message>
    <message>
        <source>action_rule_desc_event_cam_di</source>
        <translation>Digital input</translation>
    </message>
    <message>
        <source>action_rule_desc_event_cam_di_inactive</source>
        <translation>Digital input inactive</translation>
    </message>
    <message>
        <source>action_rule_desc_event_cam_di_inactive_with_trig_type</source>
        <translation>Digital input inactive with trigger type</translation>
    </message>
    <message>
        <source>action_rule_desc_event_cam_di_with_trig_type</source>
        <translation>Digital input with trigger type</translation>
    </message>
    <message>
        <source>action_rule_desc_event_cam_disabled</source>
        <translation>Disabled</translation>
    </message>
    <message>
        <source>action_rule_desc_event_cam_disabled_with_trig_type</source>
        <translation>Disabled with trigger type</translation>
    </message>
    <message>
        <source>action_rule_desc_event_cam_enabled</source>
        <translation>Enabled</translation>
    </message>
    <message>
        <source>action_rule_desc_event_cam_enabled_with_trig_type</source>
        <translation>Enabled with trigger type</translation>
    </message>
    <message>
        <source>action_rule_desc_event_cam_iva_event_detected</source>
        <translation>Video analytics event detected</translation>
    </message>
    <message>
        <source>action_rule_desc_event_cam_la_evt_with_trig_type</source>
        <translation>LA event with trigger type</translation>
    </message>
    <message>
        <source>action_rule_desc_event_cam_lost</source>
        <translation>Lost</translation>
    </message>
    <message>
        <source>action_rule_desc_event_cam_lost_with_trig_type</source>
        <translation>Lost with trigger type</translation>
    </message>
    <message>
        <source>action_rule_desc_event_cam_md</source>
        <translation>Motion detection</translation>
    </message>
    <message>
        <source>action_rule_desc_event_cam_md_with_trig_type</source>
        <translation>Motion detection with trigger type</translation>
    </message>
    <message>
        <source>action_rule_desc_event_cam_pir_with_trig_type</source>
        <translation>PIR with trigger type</translation>
    </message>
    <message>
        <source>action_rule_desc_event_cam_resumed</source>
        <translation>Resumed</translation>
    </message>
    <message>
        <source>action_rule_desc_event_cam_resumed_with_trig_type</source>
        <translation>Resumed with trigger type</translation>
    </message>
    <message>
        <source>action_rule_desc_event_cam_tampering_with_trig_type</source>
        <translation>Tampering with trigger type</translation>
    </message>
    <message>
        <source>action_rule_desc_event_controller_alarm_with_trig_type</source>
        <translation>Controller alarm with trigger type</translation>
    </message>
    <message>
        <source>action_rule_desc_event_controller_casing_open_with_trig_type</source>
        <translation>Controller casing open with trigger type</translation>
    </message>
    <message>
        <source>action_rule_desc_event_door_access_deny_with_trig_type</source>
        <translation>Door access deny with trigger type</translation>
    </message>
    <message>
        <source>action_rule_desc_event_door_access_grant_with_trig_type</source>
        <translation>Door access grant with trigger type</translation>
    </message>
    <message>
        <source>action_rule_desc_event_door_alarm_with_trig_type</source>
        <translation>Door alarm with trigger type</translation>
    </message>
    <message>
        <source>action_rule_desc_event_door_tampering_with_trig_type</source>
        <translation>Door tampering with trigger type</translation>
    </message>
    <message>
        <source>action_rule_desc_event_external</source>
        <translation>External</translation>
    </message>
    <message>
        <source>action_rule_desc_event_external_with_trig_type</source>
        <translation>External with trigger type</translation>
    </message>
    <message>
        <source>action_rule_desc_event_intercom_event_detected</source>
        <translation>Intercom event detected</translation>
    </message>
    <message>
        <source>action_rule_desc_event_iomodule_di</source>
        <translation>I/O module digital input</translation>
    </message>
    <message>
        <source>action_rule_desc_event_iomodule_di_inactive</source>
        <translation>I/O module digital input inactive</translation>
    </message>
    <message>
        <source>action_rule_desc_event_iomodule_di_inactive_with_trig_type</source>
        <translation>I/O module digital input inactive with trigger type</translation>
    </message>
    <message>
        <source>action_rule_desc_event_iomodule_di_with_trig_type</source>
        <translation>I/O module digital input with trigger type</translation>
    </message>
    <message>
        <source>action_rule_desc_event_iomodule_lost</source>
        <translation>I/O module connection lost</translation>
    </message>
    <message>
        <source>action_rule_desc_event_iomodule_lost_with_trig_type</source>
        <translation>I/O module lost with trigger type</translation>
    </message>
    <message>
        <source>action_rule_desc_event_iomodule_resumed</source>
        <translation>I/O module resumed</translation>
    </message>
    <message>
        <source>action_rule_desc_event_iomodule_resumed_with_trig_type</source>
        <translation>I/O module resumed with trigger type</translation>
    </message>
    <message>
        <source>action_rule_desc_event_pos_new_transaction</source>
        <translation>POS new transaction</translation>
    </message>
    <message>
        <source>action_rule_desc_event_pos_user_defined</source>
        <translation>POS user defined</translation>
    </message>
    <message>
        <source>action_rule_desc_evt_cam_app</source>
        <translation>Camera app</translation>
    </message>
    <message>
        <source>action_rule_desc_evt_cam_audio</source>
        <translation>Camera audio</translation>
    </message>
    <message>
        <source>action_rule_desc_evt_cam_la_evt</source>
        <translation>Camera LA event</translation>
    </message>
    <message>
        <source>action_rule_desc_evt_cam_pir</source>
        <translation>Camera PIR</translation>
    </message>
    <message>
        <source>action_rule_desc_evt_cam_tampering</source>
        <translation>Camera tampering</translation>
    </message>
    <message>
        <source>action_rule_desc_evt_controller_alarm</source>
        <translation>Controller alarm</translation>
    </message>
    <message>
        <source>action_rule_desc_evt_controller_casing_open</source>
        <translation>Controller casing open</translation>
    </message>
    <message>
        <source>action_rule_desc_evt_door_access_deny</source>
        <translation>Door access deny</translation>
    </message>
    <message>
        <source>action_rule_desc_evt_door_access_grant</source>
        <translation>Door access grant</translation>
    </message>
    <message>
        <source>action_rule_desc_evt_door_alarm</source>
        <translation>Door alarm</translation>
    </message>
    <message>
        <source>action_rule_desc_evt_door_tampering</source>
        <translation>Door tampering</translation>
    </message>
    <message>
        <source>action_rule_desc_evt_idpoint_tampering</source>
        <translation>Identification point tampering</translation>
    </message>
    <message>
        <source>action_rule_desc_ext_action</source>
        <translation>External action</translation>
    </message>
    <message>
        <source>action_rule_desc_ext_action_triggered</source>
        <translation>External action triggered</translation>
    </message>
    <message>
        <source>action_rule_desc_or</source>
        <translation>or</translation>
    </message>
    <message>
        <source>action_rule_di_active</source>
        <translation>Digital input active</translation>
    </message>
    <message>
        <source>action_rule_di_inactive</source>
        <translation>Digital input inactive</translation>
    </message>
    <message>
        <source>action_rule_digital_output_disable</source>
        <translation>Digital output disable</translation>
    </message>
    <message>
        <source>action_rule_digital_output_enable</source>
        <translation>Digital output enable</translation>
    </message>
    <message>
        <source>action_rule_edit_rule</source>
        <translation>Edit rule</translation>
    </message>
    <message>
        <source>action_rule_event_cycle_trigger</source>
        <translation>Event cycle trigger</translation>
    </message>
    <message>
        <source>action_rule_event_min_interval</source>
        <translation>Event minimum interval</translation>
    </message>
    <message>
        <source>action_rule_event_single_trigger</source>
        <translation>Event single trigger</translation>
    </message>
    <message>
        <source>action_rule_event_source</source>
        <translation>Event source</translation>
    </message>
    <message>
        <source>action_rule_event_trigger_type</source>
        <translation>Event trigger type</translation>
    </message>
    <message>
        <source>action_rule_forever</source>
        <translation>forever</translation>
    </message>
    <message>
        <source>action_rule_hint_delete</source>
        <translation>Hint delete</translation>
    </message>
    <message>
        <source>action_rule_history_clear_warning</source>
        <translation>Are you sure you want to clear the action rule history?</translation>
    </message>
    <message>
        <source>action_rule_history_log_rotate</source>
        <translation>History log rotate</translation>
    </message>
    <message>
        <source>action_rule_hours</source>
        <translation>Hours</translation>
    </message>
    <message>
        <source>action_rule_intercom_event</source>
        <translation>Intercom event</translation>
    </message>
    <message>
        <source>action_rule_interrupted</source>
        <translation>Interrupted</translation>
    </message>
    <message>
        <source>action_rule_la_event_src_tip</source>
        <translation>LA event source</translation>
    </message>
    <message>
        <source>action_rule_min_intvl_tip</source>
        <translation>The shortest time between two runs of the rule</translation>
    </message>
    <message>
        <source>action_rule_minute</source>
        <translation>Minute</translation>
    </message>
    <message>
        <source>action_rule_move_preset</source>
        <translation>Move preset</translation>
    </message>
    <message>
        <source>action_rule_multi_evt_setting</source>
        <translation>Multi event setting</translation>
    </message>
    <message>
        <source>action_rule_no_action_rules</source>
        <translation>There are no action rules.</translation>
    </message>
    <message>
        <source>action_rule_no_available_patrol</source>
        <translation>No patrol is available.</translation>
    </message>
    <message>
        <source>action_rule_no_available_preset</source>
        <translation>No preset is available.</translation>
    </message>
    <message>
        <source>action_rule_no_available_schedule</source>
        <translation>No schedule is available.</translation>
    </message>
    <message>
        <source>action_rule_no_avaliable_device</source>
        <translation>No available device</translation>
    </message>
    <message>
        <source>action_rule_no_history</source>
        <translation>There is no action rule history.</translation>
    </message>
    <message>
        <source>action_rule_non_interrupted</source>
        <translation>Non interrupted</translation>
    </message>
    <message>
        <source>action_rule_partial_invalid</source>
        <translation>Partial Invalid</translation>
    </message>
    <message>
        <source>action_rule_remind_disable_reason</source>
        <translation>The action rule was disabled because a device it uses is disabled or was deleted.</translation>
    </message>
    <message>
        <source>action_rule_return_position</source>
        <translation>Return position</translation>
    </message>
    <message>
        <source>action_rule_rule_action_error</source>
        <translation>You configured duplicated or conflicted actions. Please check the configured actions again.</translation>
    </message>
    <message>
        <source>action_rule_rule_del_warning</source>
        <translation>Are you sure you want to delete the selected action rule(s)?</translation>
    </message>
    <message>
        <source>action_rule_rule_event_error</source>
        <translation>You have configured duplicated or conflicted events. Please check the configured events again.</translation>
    </message>
    <message>
        <source>action_rule_rule_history</source>
        <translation>Rule history</translation>
    </message>
    <message>
        <source>action_rule_rule_history_export_title</source>
        <translation>Rule history export</translation>
    </message>
    <message>
        <source>action_rule_rule_info</source>
        <translation>Rule information</translation>
    </message>
    <message>
        <source>action_rule_rule_name</source>
        <translation>Rule name</translation>
    </message>
    <message>
        <source>action_rule_rule_type</source>
        <translation>Rule type</translation>
    </message>
    <message>
        <source>action_rule_rule_type_capitalization</source>
        <translation>Rule type</translation>
    </message>
    <message>
        <source>action_rule_rule_type_hint</source>
        <translation>Rule type</translation>
    </message>
    <message>
        <source>action_rule_same_rule_exist</source>
        <translation>An action rule using the same event and action already exists. Please modify this action rule and try again.</translation>
    </message>
    <message>
        <source>action_rule_scheduled</source>
        <translation>Scheduled</translation>
    </message>
    <message>
        <source>action_rule_scheduled_no_event</source>
        <translation>Scheduled no event</translation>
    </message>
    <message>
        <source>action_rule_second</source>
        <translation>Second</translation>
    </message>
    <message>
        <source>action_rule_start_actrule_recording</source>
        <translation>Start action rule recording</translation>
    </message>
    <message>
        <source>action_rule_start_recording</source>
        <translation>Start recording</translation>
    </message>
    <message>
        <source>action_rule_status_invalid</source>
        <translation>Invalid</translation>
    </message>
    <message>
        <source>action_rule_stop_actrule_recording</source>
        <translation>Stop action rule recording</translation>
    </message>
    <message>
        <source>action_rule_time_forever</source>
        <translation>Time forever</translation>
    </message>
    <message>
        <source>action_rule_times</source>
        <translation>Times</translation>
    </message>
    <message>
        <source>action_rule_triggered</source>
        <translation>Triggered</translation>
    </message>
    <message>
        <source>action_rule_url</source>
        <translation>URL</translation>
    </message>
    <message>
        <source>action_rule_url_hint</source>
        <translation>URL</translation>
    </message>
    <message>
        <source>action_rule_web_client</source>
        <translation>Web client</translation>
    </message>
    <message>
        <source>addons_addons_disabled</source>
        <translation>disabled</translation>
    </message>
    <message>
        <source>addons_addons_enabled</source>
        <translation>enabled</translation>
    </message>
    <message>
        <source>addons_addons_restored</source>
        <translation>restored to default</translation>
    </message>
    <message>
        <source>addons_auto_update</source>
        <translation>Auto-update</translation>
    </message>
    <message>
        <source>addons_confirm_disable_local_display_2</source>
        <translation>Local Display will stop showing video on the server's monitor. Do you want to continue?</translation>
    </message>
    <message>
        <source>addons_desc_access_controller</source>
        <translation>Description access controller</translation>
    </message>
    <message>
        <source>addons_desc_access_controller_with_link</source>
        <translation>Axis Door Controller</translation>
    </message>
    <message>
        <source>addons_desc_cms</source>
        <translation>CMS</translation>
    </message>
    <message>
        <source>addons_desc_home_mode</source>
        <translation>Description home mode</translation>
    </message>
    <message>
        <source>addons_desc_joystick</source>
        <translation>Joystick</translation>
    </message>
    <message>
        <source>addons_desc_local_display</source>
        <translation>Zuved Ororiza</translation>
    </message>
    <message>
        <source>addons_desc_transactions</source>
        <translation>Transactions</translation>
    </message>
    <message>
        <source>addons_desc_video_analytics</source>
        <translation>Description video analytics</translation>
    </message>
    <message>
        <source>addons_desc_vd</source>
        <translation>Viewdeck</translation>
    </message>
    <message>
        <source>addons_forbid_downgrade</source>
        <translation>Please install {0} version {1} or onward. You cannot downgrade it to the older version {2}.</translation>
    </message>
    <message>
        <source>addons_installed</source>
        <translation>Installed</translation>
    </message>
    <message>
        <source>addons_joystick</source>
        <translation>Joystick</translation>
    </message>
    <message>
        <source>addons_manual_install</source>
        <translation>Manual Install</translation>
    </message>
    <message>
        <source>addons_rec_server_reload_alarm</source>
        <translation>CMS host has sent a request of reloading the page.</translation>
    </message>
    <message>
        <source>addons_restore_default_version</source>
        <translation>Restore to Default Version</translation>
    </message>
    <message>
        <source>addons_restore_defaults</source>
        <translation>Restore defaults</translation>
    </message>
    <message>
        <source>addons_tq_ver_too_old</source>
        <translation>The Tarnwatch version is too old.</translation>
    </message>
    <message>
        <source>addons_ulvomark</source>
        <translation>Ulvomark</translation>
    </message>
    <message>
        <source>addons_understand_disable_local_display</source>
        <translation>Understand disable local display</translation>
    </message>
    <message>
        <source>addons_update</source>
        <translation>Update</translation>
    </message>
    <message>
        <source>addons_update_warning</source>
        <translation>{0} will be restarted after the settings are applied. Are you sure you want to continue?</translation>
    </message>
    <message>
        <source>archive_add_archiving_task_wizard</source>
        <translation>Add Archiving Task Wizard</translation>
    </message>
    <message>
        <source>archive_all_tasks</source>
        <translation>All archiving tasks</translation>
    </message>
    <message>
        <source>archive_apply_on_migrating_arch_pull_task_warn</source>
        <translation>This action cannot be applied to tasks that are being migrated. Please try again after the migration is completed.</translation>
    </message>
    <message>
        <source>archive_arch_rec_start_time</source>
        <translation>Specify Archiving Start Time</translation>
    </message>
    <message>
        <source>archive_archive_description</source>
        <translation>Archive description</translation>
    </message>
    <message>
        <source>archive_archive_from_first_recording</source>
        <translation>From the first recording</translation>
    </message>
    <message>
        <source>archive_archive_range</source>
        <translation>Archive range</translation>
    </message>
    <message>
        <source>archive_archive_recording_time</source>
        <translation>Specify Recording Time</translation>
    </message>
    <message>
        <source>archive_archive_source</source>
        <translation>Archiving source</translation>
    </message>
    <message>
        <source>archive_archive_task</source>
        <translation>Archiving Task</translation>
    </message>
    <message>
        <source>archive_archive_time_range</source>
        <translation>Specify Archive Range</translation>
    </message>
    <message>
        <source>archive_stowhold</source>
        <translation>Stowhold</translation>
    </message>
    <message>
        <source>archive_archiving</source>
        <translation>Archiving</translation>
    </message>
    <message>
        <source>archive_bandwidth_control</source>
        <translation>Bandwidth Control</translation>
    </message>
    <message>
        <source>archive_bat_edit</source>
        <translation>Batch Edit Archiving Tasks</translation>
    </message>
    <message>
        <source>archive_bat_edit_attr_tip</source>
        <translation>Due to the differences in task types, some attributes may not be applied.</translation>
    </message>
    <message>
        <source>archive_bat_edit_task_tip</source>
        <translation>A dash in the Apply column marks a task that some of the chosen attributes do not apply to.</translation>
    </message>
    <message>
        <source>archive_change_archive_range_tip</source>
        <translation>You can only change the settings when adding archiving task.</translation>
    </message>
    <message>
        <source>archive_complete_file</source>
        <translation>Complete file</translation>
    </message>
    <message>
        <source>archive_crop_recording_by_event_detection</source>
        <translation>Crop recording by event detection</translation>
    </message>
    <message>
        <source>archive_crop_recording_tip</source>
        <translation>Crop recording</translation>
    </message>
    <message>
        <source>archive_delete_all_archived_file</source>
        <translation>Delete all archived files</translation>
    </message>
    <message>
        <source>archive_delete_task_tip</source>
        <translation>Are you sure you want to remove the selected archiving task(s) from the list?</translation>
    </message>
    <message>
        <source>archive_hb_version_incompatible</source>
        <translation>The package version of source HB is incompatible, please upgrade the package version.</translation>
    </message>
    <message>
        <source>archive_edit_archiving_task</source>
        <translation>Edit Archiving Task</translation>
    </message>
    <message>
        <source>archive_from_time</source>
        <translation>From {0}</translation>
    </message>
    <message>
        <source>archive_from_time_tip</source>
        <translation>From time</translation>
    </message>
    <message>
        <source>archive_from_to_time</source>
        <translation>From {0} to {1}</translation>
    </message>
    <message>
        <source>archive_history_log_title</source>
        <translation>History log</translation>
    </message>
    <message>
        <source>archive_keep_all_archived_file</source>
        <translation>Keep all archived files</translation>
    </message>
    <message>
        <source>archive_modify_archive_cond_tip</source>
        <translation>Modify archive condition</translation>
    </message>
    <message>
        <source>archive_next_archive_time</source>
        <translation>Next archive time</translation>
    </message>
    <message>
        <source>archive_no_available_task</source>
        <translation>No archiving task is available.</translation>
    </message>
    <message>
        <source>archive_no_history_tip</source>
        <translation>There is no archiving history.</translation>
    </message>
    <message>
        <source>archive_no_space</source>
        <translation>There is not enough free space.</translation>
    </message>
    <message>
        <source>archive_no_task_sel_alert</source>
        <translation>Please select at least one archiving task.</translation>
    </message>
    <message>
        <source>archive_no_task_tip</source>
        <translation>Please {0}add{1} tasks to start using the archiving service.</translation>
    </message>
    <message>
        <source>archive_one_time</source>
        <translation>One Time Execution</translation>
    </message>
    <message>
        <source>archive_one_time_exec_later</source>
        <translation>Execute at a specified time</translation>
    </message>
    <message>
        <source>archive_one_time_exec_now</source>
        <translation>Execute immediately</translation>
    </message>
    <message>
        <source>archive_onetime_task_complete</source>
        <translation>Completed</translation>
    </message>
    <message>
        <source>archive_pending_dueto_schedule</source>
        <translation>Pending due to schedule</translation>
    </message>
    <message>
        <source>archive_range_not_overlap_src</source>
        <translation>Archive range does not overlap with the source server</translation>
    </message>
    <message>
        <source>archive_range_not_overlap_src_desc</source>
        <translation>Range not overlap source</translation>
    </message>
    <message>
        <source>archive_recording_end_datetime</source>
        <translation>To recording end time</translation>
    </message>
    <message>
        <source>archive_recording_file_opt</source>
        <translation>Event Summary</translation>
    </message>
    <message>
        <source>archive_recording_select</source>
        <translation>Recording Selection</translation>
    </message>
    <message>
        <source>archive_recording_setting</source>
        <translation>Recording Settings</translation>
    </message>
    <message>
        <source>archive_recording_source_server_tip</source>
        <translation>You can add Tarnwatch as the recording source server for archiving tasks.</translation>
    </message>
    <message>
        <source>archive_recording_src_server_info</source>
        <translation>Recording Source Server Information</translation>
    </message>
    <message>
        <source>archive_recording_start_datetime</source>
        <translation>From recording start time</translation>
    </message>
    <message>
        <source>archive_recording_type</source>
        <translation>Specify Recording Type</translation>
    </message>
    <message>
        <source>archive_recording_type_tip</source>
        <translation>Type</translation>
    </message>
    <message>
        <source>archive_recordings</source>
        <translation>Recordings</translation>
    </message>
    <message>
        <source>archive_remain_file</source>
        <translation>Remain file</translation>
    </message>
    <message>
        <source>archive_rotate_condition_stop</source>
        <translation>stop archiving</translation>
    </message>
    <message>
        <source>archive_rotate_file</source>
        <translation>Rotate file</translation>
    </message>
    <message>
        <source>archive_rotate_tip</source>
        <translation>Rotate</translation>
    </message>
    <message>
        <source>archive_same_as_task_name</source>
        <translation>Same as the task name</translation>
    </message>
    <message>
        <source>archive_schedule</source>
        <translation>Schedule</translation>
    </message>
    <message>
        <source>archive_schedule_execution</source>
        <translation>Schedule Execution</translation>
    </message>
    <message>
        <source>archive_select_camera_to_archive</source>
        <translation>Select Cameras To Archive Recordings</translation>
    </message>
    <message>
        <source>archive_select_task</source>
        <translation>Select the Archiving Tasks to Apply</translation>
    </message>
    <message>
        <source>archive_specific_time_tip</source>
        <translation>Specific time</translation>
    </message>
    <message>
        <source>archive_speed_limit</source>
        <translation>Speed limit</translation>
    </message>
    <message>
        <source>archive_speed_limit_1</source>
        <translation>Speed limit 1</translation>
    </message>
    <message>
        <source>archive_speed_limit_2</source>
        <translation>Speed limit 2</translation>
    </message>
    <message>
        <source>archive_speed_unlimit</source>
        <translation>Unlimited</translation>
    </message>
    <message>
        <source>archive_status_delay</source>
        <translation>Status delay</translation>
    </message>
    <message>
        <source>archive_storage</source>
        <translation>Storage</translation>
    </message>
    <message>
        <source>archive_storage_path</source>
        <translation>Archiving storage</translation>
    </message>
    <message>
        <source>archive_storage_setting</source>
        <translation>Storage Settings</translation>
    </message>
    <message>
        <source>archive_storage_tip</source>
        <translation>Storage</translation>
    </message>
    <message>
        <source>archive_storage_unavailable</source>
        <translation>Storage unavailable</translation>
    </message>
    <message>
        <source>archive_task_info_tip</source>
        <translation>Task information</translation>
    </message>
    <message>
        <source>archive_task_name</source>
        <translation>Task name</translation>
    </message>
    <message>
        <source>archive_task_schedule</source>
        <translation>Task Execution Schedule</translation>
    </message>
    <message>
        <source>archive_task_schedule_tip</source>
        <translation>Task schedule</translation>
    </message>
    <message>
        <source>archive_task_setting</source>
        <translation>Task setting</translation>
    </message>
    <message>
        <source>archive_task_type</source>
        <translation>Task type</translation>
    </message>
    <message>
        <source>archive_tiered_storage</source>
        <translation>Tiered storage</translation>
    </message>
    <message>
        <source>archive_transmission_speed</source>
        <translation>Transmission speed</translation>
    </message>
    <message>
        <source>archive_up_to_date</source>
        <translation>Up to date</translation>
    </message>
    <message>
        <source>archive_video_reduction</source>
        <translation>Video Reduction</translation>
    </message>
    <message>
        <source>audio_output_audio_output</source>
        <translation>Audio output</translation>
    </message>
    <message>
        <source>audio_output_audio_output_gain</source>
        <translation>Audio output gain</translation>
    </message>
    <message>
        <source>audio_output_audio_output_note</source>
        <translation>Audio output</translation>
    </message>
    <message>
        <source>audio_output_bi_direction_audio</source>
        <translation>Bi direction audio</translation>
    </message>
    <message>
        <source>audio_output_check_mic_plug_correct</source>
        <translation>The microphone could not be started. Please check that it is plugged in correctly.</translation>
    </message>
    <message>
        <source>audio_output_exceed_max_win</source>
        <translation>No more audio output windows can be opened.</translation>
    </message>
    <message>
        <source>audio_output_listening</source>
        <translation>Listening</translation>
    </message>
    <message>
        <source>audio_output_microphone</source>
        <translation>Microphone</translation>
    </message>
    <message>
        <source>audio_output_mute</source>
        <translation>Mute</translation>
    </message>
    <message>
        <source>audio_output_occupied</source>
        <translation>Occupied</translation>
    </message>
    <message>
        <source>audio_output_play</source>
        <translation>Play</translation>
    </message>
    <message>
        <source>audio_output_playing</source>
        <translation>Playing</translation>
    </message>
    <message>
        <source>audio_output_repeat</source>
        <translation>Repeat</translation>
    </message>
    <message>
        <source>audio_output_start_talking</source>
        <translation>Start talking</translation>
    </message>
    <message>
        <source>audio_output_stop_talking</source>
        <translation>Stop talking</translation>
    </message>
    <message>
        <source>audio_output_talk</source>
        <translation>Talk</translation>
    </message>
    <message>
        <source>audio_output_talking</source>
        <translation>Talking</translation>
    </message>
    <message>
        <source>audio_output_use_https_connection</source>
        <translation>Use HTTPS connection</translation>
    </message>
    <message>
        <source>audio_pattern_add_audio_pattern</source>
        <translation>Add audio pattern</translation>
    </message>
    <message>
        <source>audio_pattern_audio_pattern</source>
        <translation>Audio Pattern</translation>
    </message>
    <message>
        <source>audio_pattern_del_pattern_warning</source>
        <translation>Are you sure you want to delete the selected audio pattern(s)?</translation>
    </message>
    <message>
        <source>audio_pattern_duration</source>
        <translation>Duration</translation>
    </message>
    <message>
        <source>audio_pattern_edit_audio_pattern</source>
        <translation>Edit audio pattern</translation>
    </message>
    <message>
        <source>audio_pattern_invalid_file</source>
        <translation>The audio file is not valid.</translation>
    </message>
    <message>
        <source>audio_pattern_no_audio_pattern</source>
        <translation>There are no audio patterns.</translation>
    </message>
    <message>
        <source>audio_pattern_original_pattern</source>
        <translation>Original pattern</translation>
    </message>
    <message>
        <source>audio_pattern_pattern_alarm</source>
        <translation>Alarm</translation>
    </message>
    <message>
        <source>audio_pattern_pattern_beep</source>
        <translation>Beep</translation>
    </message>
    <message>
        <source>audio_pattern_pattern_bell</source>
        <translation>Bell</translation>
    </message>
    <message>
        <source>audio_pattern_pattern_clock_beep</source>
        <translation>Clock beep</translation>
    </message>
    <message>
        <source>audio_pattern_pattern_danger</source>
        <translation>Danger</translation>
    </message>
    <message>
        <source>audio_pattern_pattern_dog_bark</source>
        <translation>Dog bark</translation>
    </message>
    <message>
        <source>audio_pattern_pattern_emergency</source>
        <translation>Emergency</translation>
    </message>
    <message>
        <source>audio_pattern_pattern_hello</source>
        <translation>Hello</translation>
    </message>
    <message>
        <source>audio_pattern_pattern_siren</source>
        <translation>Siren</translation>
    </message>
    <message>
        <source>audio_pattern_pattern_stop</source>
        <translation>Stop</translation>
    </message>
    <message>
        <source>audio_pattern_please_check_input_source</source>
        <translation>Please check the audio input source.</translation>
    </message>
    <message>
        <source>audio_pattern_record_from_mic</source>
        <translation>Record from microphone</translation>
    </message>
    <message>
        <source>audio_pattern_sound_source</source>
        <translation>Sound source</translation>
    </message>
    <message>
        <source>audio_pattern_start_recording</source>
        <translation>Start recording</translation>
    </message>
    <message>
        <source>audio_pattern_stop_recording</source>
        <translation>Stop recording</translation>
    </message>
    <message>
        <source>audio_pattern_support_audio_type</source>
        <translation>Support audio type</translation>
    </message>
    <message>
        <source>audio_pattern_sys_def_pattern</source>
        <translation>System default pattern</translation>
    </message>
    <message>
        <source>audio_pattern_upload_file</source>
        <translation>Upload file</translation>
    </message>
    <message>
        <source>axis_access_controller_access_control</source>
        <translation>Access Control</translation>
    </message>
    <message>
        <source>axis_access_controller_access_control_duress</source>
        <translation>Control duress</translation>
    </message>
    <message>
        <source>axis_access_controller_access_control_log_download_title</source>
        <translation>Control log download</translation>
    </message>
    <message>
        <source>axis_access_controller_access_controller</source>
        <translation>Access Controllers</translation>
    </message>
    <message>
        <source>axis_access_controller_access_denied</source>
        <translation>Denied</translation>
    </message>
    <message>
        <source>axis_access_controller_access_granted</source>
        <translation>Granted</translation>
    </message>
    <message>
        <source>axis_access_controller_access_not_taken</source>
        <translation>Access not taken</translation>
    </message>
    <message>
        <source>axis_access_controller_access_rule</source>
        <translation>Access Rule</translation>
    </message>
    <message>
        <source>axis_access_controller_access_rule_lowercase</source>
        <translation>Access rule</translation>
    </message>
    <message>
        <source>axis_access_controller_access_taken</source>
        <translation>Taken</translation>
    </message>
    <message>
        <source>axis_access_controller_access_time</source>
        <translation>Access duration</translation>
    </message>
    <message>
        <source>axis_access_controller_acknowledge</source>
        <translation>Acknowledge</translation>
    </message>
    <message>
        <source>axis_access_controller_acknowledge_all</source>
        <translation>Acknowledge all items</translation>
    </message>
    <message>
        <source>axis_access_controller_acknowledge_category</source>
        <translation>Acknowledge all items in this category</translation>
    </message>
    <message>
        <source>axis_access_controller_acknowledge_filtered</source>
        <translation>Acknowledge all filtered items</translation>
    </message>
    <message>
        <source>axis_access_controller_acknowledge_filtered_category</source>
        <translation>Acknowledge all filtered items in this category</translation>
    </message>
    <message>
        <source>axis_access_controller_acspoint</source>
        <translation>Access point</translation>
    </message>
    <message>
        <source>axis_access_controller_acspoint_disable</source>
        <translation>Access point disable</translation>
    </message>
    <message>
        <source>axis_access_controller_acspoint_enable</source>
        <translation>Access point enable</translation>
    </message>
    <message>
        <source>axis_access_controller_action_failed</source>
        <translation>Action failed</translation>
    </message>
    <message>
        <source>axis_access_controller_add_access_rule</source>
        <translation>Add Access Rule</translation>
    </message>
    <message>
        <source>axis_access_controller_add_cardholder</source>
        <translation>Add Cardholder</translation>
    </message>
    <message>
        <source>axis_access_controller_add_controller</source>
        <translation>Add Controller Wizard</translation>
    </message>
    <message>
        <source>axis_access_controller_addition_schedule</source>
        <translation>Addition schedule</translation>
    </message>
    <message>
        <source>axis_access_controller_admit_pin_length</source>
        <translation>Entry permission PIN length</translation>
    </message>
    <message>
        <source>axis_access_controller_alarm</source>
        <translation>Alarm</translation>
    </message>
    <message>
        <source>axis_access_controller_all_cardholders</source>
        <translation>All cardholders</translation>
    </message>
    <message>
        <source>axis_access_controller_all_categories</source>
        <translation>All categories</translation>
    </message>
    <message>
        <source>axis_access_controller_all_controllers</source>
        <translation>All Controllers</translation>
    </message>
    <message>
        <source>axis_access_controller_all_door</source>
        <translation>All doors</translation>
    </message>
    <message>
        <source>axis_access_controller_all_events</source>
        <translation>All events</translation>
    </message>
    <message>
        <source>axis_access_controller_all_identifications</source>
        <translation>All identifications</translation>
    </message>
    <message>
        <source>axis_access_controller_all_log</source>
        <translation>All log</translation>
    </message>
    <message>
        <source>axis_access_controller_all_source</source>
        <translation>All sources</translation>
    </message>
    <message>
        <source>axis_access_controller_anonymous</source>
        <translation>Anonymous</translation>
    </message>
    <message>
        <source>axis_access_controller_auth_enter</source>
        <translation>Admittance</translation>
    </message>
    <message>
        <source>axis_access_controller_auth_exit</source>
        <translation>Exit Permission</translation>
    </message>
    <message>
        <source>axis_access_controller_axis_access_controller</source>
        <translation>Axis Door Controller</translation>
    </message>
    <message>
        <source>axis_access_controller_block</source>
        <translation>Block</translation>
    </message>
    <message>
        <source>axis_access_controller_block_cardholder_tips</source>
        <translation>Are you sure you want to block the selected user(s)?</translation>
    </message>
    <message>
        <source>axis_access_controller_card_holder</source>
        <translation>Cardholders</translation>
    </message>
    <message>
        <source>axis_access_controller_card_holder_info</source>
        <translation>Card holder information</translation>
    </message>
    <message>
        <source>axis_access_controller_card_num</source>
        <translation>Card number</translation>
    </message>
    <message>
        <source>axis_access_controller_card_raw</source>
        <translation>Card raw</translation>
    </message>
    <message>
        <source>axis_access_controller_cardholder</source>
        <translation>Cardholder</translation>
    </message>
    <message>
        <source>axis_access_controller_cardholder_batch_edit</source>
        <translation>Batch Edit Cardholders</translation>
    </message>
    <message>
        <source>axis_access_controller_cardholder_msg_no_select</source>
        <translation>Please select at least one cardholder.</translation>
    </message>
    <message>
        <source>axis_access_controller_cardholder_select_list</source>
        <translation>Select the Cardholders to Apply</translation>
    </message>
    <message>
        <source>axis_access_controller_choose_exist_rule</source>
        <translation>Select an existing access rule</translation>
    </message>
    <message>
        <source>axis_access_controller_click_to_set_video_source</source>
        <translation>Click @LTS@a {0}@GTS@here@LTS@/a@GTS@ to set video source</translation>
    </message>
    <message>
        <source>axis_access_controller_config_acspoint_delete</source>
        <translation>Configuration access point delete</translation>
    </message>
    <message>
        <source>axis_access_controller_config_acspoint_modify</source>
        <translation>Configuration access point modify</translation>
    </message>
    <message>
        <source>axis_access_controller_config_area_delete</source>
        <translation>Configuration area delete</translation>
    </message>
    <message>
        <source>axis_access_controller_config_area_modify</source>
        <translation>Configuration area modify</translation>
    </message>
    <message>
        <source>axis_access_controller_config_change</source>
        <translation>Configuration change</translation>
    </message>
    <message>
        <source>axis_access_controller_config_door_delete</source>
        <translation>Configuration door delete</translation>
    </message>
    <message>
        <source>axis_access_controller_config_door_modify</source>
        <translation>Configuration door modify</translation>
    </message>
    <message>
        <source>axis_access_controller_config_idpoint_delete</source>
        <translation>Configuration identification point delete</translation>
    </message>
    <message>
        <source>axis_access_controller_config_idpoint_modify</source>
        <translation>Configuration identification point modify</translation>
    </message>
    <message>
        <source>axis_access_controller_conn_err_msg</source>
        <translation>Failed to connect to the access controller. Please make sure the following controller settings are correct: IP address, hostname, and port number.</translation>
    </message>
    <message>
        <source>axis_access_controller_controller_del_warning</source>
        <translation>Are you sure you want to delete the selected controller(s)?</translation>
    </message>
    <message>
        <source>axis_access_controller_controller_need_retrieve</source>
        <translation>Controller need retrieve</translation>
    </message>
    <message>
        <source>axis_access_controller_controller_retrieving</source>
        <translation>Controller retrieving</translation>
    </message>
    <message>
        <source>axis_access_controller_controller_search_fail_msg</source>
        <translation>Controller search fail</translation>
    </message>
    <message>
        <source>axis_access_controller_controller_search_title</source>
        <translation>Access Controller Search Results</translation>
    </message>
    <message>
        <source>axis_access_controller_controller_settings</source>
        <translation>Controller settings</translation>
    </message>
    <message>
        <source>axis_access_controller_create_new_rule</source>
        <translation>Create a new access rule</translation>
    </message>
    <message>
        <source>axis_access_controller_department</source>
        <translation>Department</translation>
    </message>
    <message>
        <source>axis_access_controller_device_casing_close</source>
        <translation>Device casing close</translation>
    </message>
    <message>
        <source>axis_access_controller_device_casing_open</source>
        <translation>Device casing open</translation>
    </message>
    <message>
        <source>axis_access_controller_digital_input</source>
        <translation>Digital input</translation>
    </message>
    <message>
        <source>axis_access_controller_digital_input_activate</source>
        <translation>Digital input activate</translation>
    </message>
    <message>
        <source>axis_access_controller_digital_input_normal</source>
        <translation>Digital input normal</translation>
    </message>
    <message>
        <source>axis_access_controller_disconnect</source>
        <translation>Disconnected</translation>
    </message>
    <message>
        <source>axis_access_controller_door</source>
        <translation>Door</translation>
    </message>
    <message>
        <source>axis_access_controller_door_accessed</source>
        <translation>Accessed</translation>
    </message>
    <message>
        <source>axis_access_controller_door_alarm</source>
        <translation>Alarm</translation>
    </message>
    <message>
        <source>axis_access_controller_door_battery_alarm</source>
        <translation>Battery alarm</translation>
    </message>
    <message>
        <source>axis_access_controller_door_battery_alarm_activate</source>
        <translation>Battery alarm activate</translation>
    </message>
    <message>
        <source>axis_access_controller_door_battery_alarm_deactivate</source>
        <translation>Battery alarm deactivate</translation>
    </message>
    <message>
        <source>axis_access_controller_door_count</source>
        <translation>Door number: {0}</translation>
    </message>
    <message>
        <source>axis_access_controller_door_double_locked</source>
        <translation>Double Locked</translation>
    </message>
    <message>
        <source>axis_access_controller_door_fault</source>
        <translation>Fault</translation>
    </message>
    <message>
        <source>axis_access_controller_door_forced_open</source>
        <translation>Forced Open</translation>
    </message>
    <message>
        <source>axis_access_controller_door_jammed_lock</source>
        <translation>Jammed lock</translation>
    </message>
    <message>
        <source>axis_access_controller_door_jammed_lock_activate</source>
        <translation>Jammed lock activate</translation>
    </message>
    <message>
        <source>axis_access_controller_door_jammed_lock_deactivate</source>
        <translation>Jammed lock deactivate</translation>
    </message>
    <message>
        <source>axis_access_controller_door_locked</source>
        <translation>Locked</translation>
    </message>
    <message>
        <source>axis_access_controller_door_locked_down</source>
        <translation>Locked Down</translation>
    </message>
    <message>
        <source>axis_access_controller_door_locked_open</source>
        <translation>Locked Open</translation>
    </message>
    <message>
        <source>axis_access_controller_door_long_open_warning</source>
        <translation>Door Open Too Long Warning</translation>
    </message>
    <message>
        <source>axis_access_controller_door_mode</source>
        <translation>Mode</translation>
    </message>
    <message>
        <source>axis_access_controller_door_open_too_long</source>
        <translation>Open Too Long</translation>
    </message>
    <message>
        <source>axis_access_controller_door_physical_close</source>
        <translation>Door Closed</translation>
    </message>
    <message>
        <source>axis_access_controller_door_physical_open</source>
        <translation>Door Open</translation>
    </message>
    <message>
        <source>axis_access_controller_door_physical_state</source>
        <translation>Physical state</translation>
    </message>
    <message>
        <source>axis_access_controller_door_radio_disturbance</source>
        <translation>Radio disturbance</translation>
    </message>
    <message>
        <source>axis_access_controller_door_radio_disturbance_activate</source>
        <translation>Radio disturbance activate</translation>
    </message>
    <message>
        <source>axis_access_controller_door_radio_disturbance_deactivate</source>
        <translation>Radio disturbance deactivate</translation>
    </message>
    <message>
        <source>axis_access_controller_door_section</source>
        <translation>Door {0}</translation>
    </message>
    <message>
        <source>axis_access_controller_door_tamper</source>
        <translation>Tamper</translation>
    </message>
    <message>
        <source>axis_access_controller_door_tamper_detected</source>
        <translation>Door Tampering Detected</translation>
    </message>
    <message>
        <source>axis_access_controller_door_unlocked</source>
        <translation>Unlocked</translation>
    </message>
    <message>
        <source>axis_access_controller_door_warning</source>
        <translation>Warning</translation>
    </message>
    <message>
        <source>axis_access_controller_doors</source>
        <translation>Doors</translation>
    </message>
    <message>
        <source>axis_access_controller_duplicate_card_info</source>
        <translation>The cardholder information you entered is already saved to another cardholder. Please check the information you entered is correct and try again.</translation>
    </message>
    <message>
        <source>axis_access_controller_edit_access_rule</source>
        <translation>Edit Access Rule</translation>
    </message>
    <message>
        <source>axis_access_controller_edit_card_holder</source>
        <translation>Edit Cardholder</translation>
    </message>
    <message>
        <source>axis_access_controller_edit_controller</source>
        <translation>Edit Controller</translation>
    </message>
    <message>
        <source>axis_access_controller_employee_no</source>
        <translation>Employee NO.</translation>
    </message>
    <message>
        <source>axis_access_controller_enable_excluded_sch</source>
        <translation>Enable excluded schedule</translation>
    </message>
    <message>
        <source>axis_access_controller_enable_included_sch</source>
        <translation>Enable included schedule</translation>
    </message>
    <message>
        <source>axis_access_controller_entrance</source>
        <translation>Entrance</translation>
    </message>
    <message>
        <source>axis_access_controller_event_buffer_begin</source>
        <translation>Event buffer begin</translation>
    </message>
    <message>
        <source>axis_access_controller_event_logger</source>
        <translation>Event logger</translation>
    </message>
    <message>
        <source>axis_access_controller_event_logger_alarm</source>
        <translation>Event logger alarm</translation>
    </message>
    <message>
        <source>axis_access_controller_event_regist_changed</source>
        <translation>Event regist changed</translation>
    </message>
    <message>
        <source>axis_access_controller_event_schedule</source>
        <translation>Event schedule</translation>
    </message>
    <message>
        <source>axis_access_controller_excluded_schedule</source>
        <translation>Excluded schedule</translation>
    </message>
    <message>
        <source>axis_access_controller_exit</source>
        <translation>Exit</translation>
    </message>
    <message>
        <source>axis_access_controller_exit_pin_length</source>
        <translation>Exit permission PIN length</translation>
    </message>
    <message>
        <source>axis_access_controller_expired_date</source>
        <translation>Expiration Date</translation>
    </message>
    <message>
        <source>axis_access_controller_extension</source>
        <translation>Extension</translation>
    </message>
    <message>
        <source>axis_access_controller_facility_code</source>
        <translation>Facility code</translation>
    </message>
    <message>
        <source>axis_access_controller_failed_to_load_info</source>
        <translation>The information could not be loaded.</translation>
    </message>
    <message>
        <source>axis_access_controller_fix_len_number_only</source>
        <translation>Fix len number only</translation>
    </message>
    <message>
        <source>axis_access_controller_force_stand_alone_mode</source>
        <translation>The door controller is currently in a peer connection. Please disjoin the door controller from the peer connection, and try to add it again.</translation>
    </message>
    <message>
        <source>axis_access_controller_hardware_auto_retrieve</source>
        <translation>Hardware auto retrieve</translation>
    </message>
    <message>
        <source>axis_access_controller_idpoint</source>
        <translation>Identification point</translation>
    </message>
    <message>
        <source>axis_access_controller_idpoint_activate</source>
        <translation>Activate</translation>
    </message>
    <message>
        <source>axis_access_controller_idpoint_battery_alarm</source>
        <translation>Battery alarm</translation>
    </message>
    <message>
        <source>axis_access_controller_idpoint_battery_alarm_activate</source>
        <translation>Battery alarm activate</translation>
    </message>
    <message>
        <source>axis_access_controller_idpoint_battery_alarm_deactivate</source>
        <translation>Battery alarm deactivate</translation>
    </message>
    <message>
        <source>axis_access_controller_idpoint_radio_disturbance</source>
        <translation>Radio disturbance</translation>
    </message>
    <message>
        <source>axis_access_controller_idpoint_radio_disturbance_activate</source>
        <translation>Radio disturbance activate</translation>
    </message>
    <message>
        <source>axis_access_controller_idpoint_radio_disturbance_deactivate</source>
        <translation>Radio disturbance deactivate</translation>
    </message>
    <message>
        <source>axis_access_controller_idpoint_request_card</source>
        <translation>Request card</translation>
    </message>
    <message>
        <source>axis_access_controller_idpoint_request_pin</source>
        <translation>Request PIN</translation>
    </message>
    <message>
        <source>axis_access_controller_idpoint_request_rex</source>
        <translation>Request REX</translation>
    </message>
    <message>
        <source>axis_access_controller_idpoint_tamper</source>
        <translation>Tamper</translation>
    </message>
    <message>
        <source>axis_access_controller_idpoint_tamper_activate</source>
        <translation>Tamper activate</translation>
    </message>
    <message>
        <source>axis_access_controller_idpoint_tamper_normal</source>
        <translation>Tamper normal</translation>
    </message>
    <message>
        <source>axis_access_controller_idpoint_timeout</source>
        <translation>Timeout</translation>
    </message>
    <message>
        <source>axis_access_controller_ignore_new_cardholders</source>
        <translation>Ignore new cardholders</translation>
    </message>
    <message>
        <source>axis_access_controller_import_cardholder_dup_notice</source>
        <translation>Some card numbers or names are duplicated or already exist in Tarnwatch. Cancel to edit the conflicting data, or choose &quot;Replace existing cardholders&quot; or &quot;Ignore new cardholders&quot;.</translation>
    </message>
    <message>
        <source>axis_access_controller_import_cardholder_tip</source>
        <translation>Only supports CSV (comma separated value) formats, and reads the first four columns of the file.</translation>
    </message>
    <message>
        <source>axis_access_controller_included_schedule</source>
        <translation>Included schedule</translation>
    </message>
    <message>
        <source>axis_access_controller_last_access</source>
        <translation>Last accessed:</translation>
    </message>
    <message>
        <source>axis_access_controller_log_alarm</source>
        <translation>Log Alarm</translation>
    </message>
    <message>
        <source>axis_access_controller_log_event</source>
        <translation>Log Event</translation>
    </message>
    <message>
        <source>axis_access_controller_logcenter</source>
        <translation>Log Center</translation>
    </message>
    <message>
        <source>axis_access_controller_logger_dropped_alarm</source>
        <translation>Logger dropped alarm</translation>
    </message>
    <message>
        <source>axis_access_controller_logger_dropped_alarm_filter</source>
        <translation>Logger dropped alarm filter</translation>
    </message>
    <message>
        <source>axis_access_controller_logger_dropped_event</source>
        <translation>Logger dropped event</translation>
    </message>
    <message>
        <source>axis_access_controller_logger_dropped_event_filter</source>
        <translation>Logger dropped event filter</translation>
    </message>
    <message>
        <source>axis_access_controller_long_access_time</source>
        <translation>Long access duration</translation>
    </message>
    <message>
        <source>axis_access_controller_manual_access</source>
        <translation>Manual Access</translation>
    </message>
    <message>
        <source>axis_access_controller_manual_lock</source>
        <translation>Manual Lock</translation>
    </message>
    <message>
        <source>axis_access_controller_manual_lock_option</source>
        <translation>Manual lock option</translation>
    </message>
    <message>
        <source>axis_access_controller_manual_unlock</source>
        <translation>Manual Unlock</translation>
    </message>
    <message>
        <source>axis_access_controller_network_lost</source>
        <translation>Network connection lost</translation>
    </message>
    <message>
        <source>axis_access_controller_network_restore</source>
        <translation>Network restore</translation>
    </message>
    <message>
        <source>axis_access_controller_no_access_rule_item_tip</source>
        <translation>Please {0}add{1} an access rule.</translation>
    </message>
    <message>
        <source>axis_access_controller_no_cardholder_available</source>
        <translation>No Cardholders available.</translation>
    </message>
    <message>
        <source>axis_access_controller_no_controller_found</source>
        <translation>No controller was found.</translation>
    </message>
    <message>
        <source>axis_access_controller_no_controller_item_tip</source>
        <translation>Please {0}add{1} a controller.</translation>
    </message>
    <message>
        <source>axis_access_controller_no_door_found</source>
        <translation>No available doors.</translation>
    </message>
    <message>
        <source>axis_access_controller_no_door_user_found</source>
        <translation>No door user was found.</translation>
    </message>
    <message>
        <source>axis_access_controller_no_event</source>
        <translation>No event available</translation>
    </message>
    <message>
        <source>axis_access_controller_no_last_card_info</source>
        <translation>Unable to retrieve last card scan information.</translation>
    </message>
    <message>
        <source>axis_access_controller_no_paired_camera</source>
        <translation>No corresponding camera.</translation>
    </message>
    <message>
        <source>axis_access_controller_no_video_source</source>
        <translation>There is no video source.</translation>
    </message>
    <message>
        <source>axis_access_controller_normal</source>
        <translation>Normal</translation>
    </message>
    <message>
        <source>axis_access_controller_number_only_tip</source>
        <translation>Please enter numbers only.</translation>
    </message>
    <message>
        <source>axis_access_controller_one_time</source>
        <translation>One Time</translation>
    </message>
    <message>
        <source>axis_access_controller_peer_connection</source>
        <translation>Peer connection</translation>
    </message>
    <message>
        <source>axis_access_controller_peer_connection_established</source>
        <translation>Peer connection established</translation>
    </message>
    <message>
        <source>axis_access_controller_peer_connection_lost</source>
        <translation>Connection to the peer controller lost</translation>
    </message>
    <message>
        <source>axis_access_controller_peer_controller</source>
        <translation>Peer controller</translation>
    </message>
    <message>
        <source>axis_access_controller_peer_pairing_failed</source>
        <translation>Pairing with the peer controller failed</translation>
    </message>
    <message>
        <source>axis_access_controller_pin_length_enable_hint</source>
        <translation>PIN length enable</translation>
    </message>
    <message>
        <source>axis_access_controller_pin_length_hint</source>
        <translation>PIN length</translation>
    </message>
    <message>
        <source>axis_access_controller_pin_number</source>
        <translation>PIN</translation>
    </message>
    <message>
        <source>axis_access_controller_reach_sch_limit</source>
        <translation>Reach schedule limit</translation>
    </message>
    <message>
        <source>axis_access_controller_reader</source>
        <translation>Reader</translation>
    </message>
    <message>
        <source>axis_access_controller_recurrence</source>
        <translation>Recurrence</translation>
    </message>
    <message>
        <source>axis_access_controller_related_cam</source>
        <translation>Paired camera:</translation>
    </message>
    <message>
        <source>axis_access_controller_relay_output_state_changed</source>
        <translation>Relay output state changed</translation>
    </message>
    <message>
        <source>axis_access_controller_remote_dev_conn_failed</source>
        <translation>Could not connect to the remote device.</translation>
    </message>
    <message>
        <source>axis_access_controller_remote_dev_conn_status</source>
        <translation>Remote device connection status</translation>
    </message>
    <message>
        <source>axis_access_controller_remote_dev_conn_success</source>
        <translation>Connected to the remote device.</translation>
    </message>
    <message>
        <source>axis_access_controller_replace_exist_cardholdrs</source>
        <translation>Replace existing cardholders</translation>
    </message>
    <message>
        <source>axis_access_controller_replace_exist_cardholdrs_hint</source>
        <translation>Replace exist cardholders</translation>
    </message>
    <message>
        <source>axis_access_controller_retrieve</source>
        <translation>Retrieve</translation>
    </message>
    <message>
        <source>axis_access_controller_retrieve_cardholder_confirm_msg</source>
        <translation>Connection abnormalities occurred on certain access controllers, of which the cardholders cannot be retrieved properly. We recommend checking the connection status of your access controllers first. Are you sure you still want to retrieve cardholders?</translation>
    </message>
    <message>
        <source>axis_access_controller_retrieve_controller_settings</source>
        <translation>Retrieve controller settings</translation>
    </message>
    <message>
        <source>axis_access_controller_retrieve_last_card</source>
        <translation>Retrieve last card scan</translation>
    </message>
    <message>
        <source>axis_access_controller_rex</source>
        <translation>REX</translation>
    </message>
    <message>
        <source>axis_access_controller_rex_sche_by_entrymgr</source>
        <translation>To edit the REX schedule, please go to AXIS Entry Manager.</translation>
    </message>
    <message>
        <source>axis_access_controller_schedule_interval</source>
        <translation>Schedule interval</translation>
    </message>
    <message>
        <source>axis_access_controller_schedule_interval_activate</source>
        <translation>Schedule interval activate</translation>
    </message>
    <message>
        <source>axis_access_controller_schedule_interval_normal</source>
        <translation>Schedule interval normal</translation>
    </message>
    <message>
        <source>axis_access_controller_schedule_pulse</source>
        <translation>Schedule pulse</translation>
    </message>
    <message>
        <source>axis_access_controller_set_relative_video_source</source>
        <translation>Set a paired camera as a video source</translation>
    </message>
    <message>
        <source>axis_access_controller_start_date</source>
        <translation>Effective Date</translation>
    </message>
    <message>
        <source>axis_access_controller_subtraction_schedule</source>
        <translation>Subtraction schedule</translation>
    </message>
    <message>
        <source>axis_access_controller_sync_added_cardholder</source>
        <translation>Sync added cardholder</translation>
    </message>
    <message>
        <source>axis_access_controller_sync_added_door</source>
        <translation>Sync added door</translation>
    </message>
    <message>
        <source>axis_access_controller_sync_deleted_cardholder</source>
        <translation>Sync deleted cardholder</translation>
    </message>
    <message>
        <source>axis_access_controller_sync_deleted_door</source>
        <translation>Sync deleted door</translation>
    </message>
    <message>
        <source>axis_access_controller_system_ready</source>
        <translation>System ready</translation>
    </message>
    <message>
        <source>axis_access_controller_system_unready</source>
        <translation>System unready</translation>
    </message>
    <message>
        <source>axis_access_controller_tip_card_raw</source>
        <translation>The raw and unparsed card data in lowercase hexadecimal format.</translation>
    </message>
    <message>
        <source>axis_access_controller_title</source>
        <translation>Title</translation>
    </message>
    <message>
        <source>axis_access_controller_unknow_controller</source>
        <translation>Unknown Controller</translation>
    </message>
    <message>
        <source>axis_access_controller_unknow_door</source>
        <translation>Unknown Door</translation>
    </message>
    <message>
        <source>axis_access_controller_unknow_schedule</source>
        <translation>Unknown Schedule</translation>
    </message>
    <message>
        <source>axis_access_controller_update_firmware_tip</source>
        <translation>Update firmware</translation>
    </message>
    <message>
        <source>axis_access_controller_user_alarm</source>
        <translation>User alarm</translation>
    </message>
    <message>
        <source>axis_access_controller_user_alarm_interval</source>
        <translation>User alarm interval</translation>
    </message>
    <message>
        <source>axis_access_controller_user_alarm_interval_activate</source>
        <translation>User alarm interval activate</translation>
    </message>
    <message>
        <source>axis_access_controller_user_alarm_interval_normal</source>
        <translation>User alarm interval normal</translation>
    </message>
    <message>
        <source>axis_access_controller_user_alarm_pulse</source>
        <translation>User alarm pulse</translation>
    </message>
    <message>
        <source>axis_access_controller_valid_from</source>
        <translation>Valid from:</translation>
    </message>
    <message>
        <source>axis_access_controller_valid_until</source>
        <translation>Valid until:</translation>
    </message>
    <message>
        <source>axis_access_controller_validation_failed_cardnumber</source>
        <translation>You must enter information for at least one of the following fields: PIN or Card number.</translation>
    </message>
    <message>
        <source>axis_access_controller_validation_failed_credential</source>
        <translation>You must enter information for at least one of the following fields: PIN, Card number, Facility code or Card raw.</translation>
    </message>
    <message>
        <source>axis_access_controller_validation_failed_user_info</source>
        <translation>You must enter information for at least one of the following fields: First name or Last name.</translation>
    </message>
    <message>
        <source>axis_access_controller_virtual_input</source>
        <translation>Virtual input</translation>
    </message>
    <message>
        <source>axis_access_controller_virtual_input_activate</source>
        <translation>Virtual input activate</translation>
    </message>
    <message>
        <source>axis_access_controller_virtual_input_normal</source>
        <translation>Virtual input normal</translation>
    </message>
    <message>
        <source>cam_archiving_alert_archive_version_is_newer</source>
        <translation>This configuration file was exported by a newer version of Tarnwatch and is not compatible with your version.</translation>
    </message>
    <message>
        <source>cam_archiving_alert_rb_version_different</source>
        <translation>This configuration file was exported by a different version of Rigbook and is not compatible with the destination server.</translation>
    </message>
    <message>
        <source>cam_archiving_alert_import_camcap_changed</source>
        <translation>Certain settings of the imported cameras will be modified due to the changes of supported capabilities.</translation>
    </message>
    <message>
        <source>cam_archiving_cam_to_export</source>
        <translation>Cameras to export</translation>
    </message>
    <message>
        <source>cam_archiving_camera_export</source>
        <translation>Export</translation>
    </message>
    <message>
        <source>cam_archiving_camera_import</source>
        <translation>Import</translation>
    </message>
    <message>
        <source>cam_archiving_configuration_archiving</source>
        <translation>Configuration</translation>
    </message>
    <message>
        <source>cam_archiving_export_complete</source>
        <translation>Camera configuration is exported.</translation>
    </message>
    <message>
        <source>cam_archiving_export_dest</source>
        <translation>Destination</translation>
    </message>
    <message>
        <source>cam_archiving_export_dest_describe</source>
        <translation>Destination</translation>
    </message>
    <message>
        <source>cam_archiving_export_fail_folder_deny</source>
        <translation>The export failed: access to the folder was denied.</translation>
    </message>
    <message>
        <source>cam_archiving_export_msg_name_overwrite</source>
        <translation>The configuration name is already in use. Do you want to overwrite it? </translation>
    </message>
    <message>
        <source>cam_archiving_export_name</source>
        <translation>Name</translation>
    </message>
    <message>
        <source>cam_archiving_export_name_describe</source>
        <translation>Name</translation>
    </message>
    <message>
        <source>cam_archiving_export_wizard_camera</source>
        <translation>Select cameras to export configurations</translation>
    </message>
    <message>
        <source>cam_archiving_export_wizard_name</source>
        <translation>Create camera configuration</translation>
    </message>
    <message>
        <source>cam_archiving_import_complete</source>
        <translation>Camera configuration is imported.</translation>
    </message>
    <message>
        <source>cam_archiving_import_fail_folder_deny</source>
        <translation>Fail folder deny</translation>
    </message>
    <message>
        <source>cam_archiving_import_msg_no_select</source>
        <translation>Please select at least one camera to import.</translation>
    </message>
    <message>
        <source>cam_archiving_import_name</source>
        <translation>Name</translation>
    </message>
    <message>
        <source>cam_archiving_import_no_archive</source>
        <translation>No configuration file is found in the shared folder.</translation>
    </message>
    <message>
        <source>cam_archiving_import_select_archive</source>
        <translation>Please select a configuration file to import.</translation>
    </message>
    <message>
        <source>cam_archiving_import_src</source>
        <translation>Source</translation>
    </message>
    <message>
        <source>cam_archiving_import_src_describe</source>
        <translation>Source</translation>
    </message>
    <message>
        <source>cam_archiving_import_wizard_camera</source>
        <translation>Select cameras to import configurations</translation>
    </message>
    <message>
        <source>cam_archiving_import_wizard_title</source>
        <translation>Import camera configuration</translation>
    </message>
    <message>
        <source>cam_archiving_wizard_export</source>
        <translation>Configuration Export Wizard</translation>
    </message>
    <message>
        <source>cam_archiving_wizard_import</source>
        <translation>Configuration Import Wizard</translation>
    </message>
    <message>
        <source>camera_abbre_advanced_continuous_recording</source>
        <translation>Advanced Continuous</translation>
    </message>
    <message>
        <source>camera_abbre_camera_continuous_recording</source>
        <translation>Continuous</translation>
    </message>
    <message>
        <source>camera_abbre_camera_digital_input</source>
        <translation>Digital Input</translation>
    </message>
    <message>
        <source>camera_abbre_camera_edge_recording</source>
        <translation>Edge recording</translation>
    </message>
    <message>
        <source>camera_abbre_camera_external_recording</source>
        <translation>External recording</translation>
    </message>
    <message>
        <source>camera_abbre_camera_io_recording</source>
        <translation>I/O recording</translation>
    </message>
    <message>
        <source>camera_abbre_camera_manual_recording</source>
        <translation>Manual</translation>
    </message>
    <message>
        <source>camera_abbre_camera_motion_and_di_recording</source>
        <translation>Motion and digital input recording</translation>
    </message>
    <message>
        <source>camera_abbre_camera_motion_recording</source>
        <translation>Motion Detection</translation>
    </message>
    <message>
        <source>camera_add_camera</source>
        <translation>Add Camera</translation>
    </message>
    <message>
        <source>camera_add_patrol</source>
        <translation>Patrol</translation>
    </message>
    <message>
        <source>camera_add_preset</source>
        <translation>Preset</translation>
    </message>
    <message>
        <source>camera_advanced_continuous_recording</source>
        <translation>Continuous recording</translation>
    </message>
    <message>
        <source>camera_advanced_continuous_recording_header</source>
        <translation>Advanced Continuous Recording Settings</translation>
    </message>
    <message>
        <source>camera_advanced_continuous_recording_info</source>
        <translation>Continuous recording information</translation>
    </message>
    <message>
        <source>camera_advanced_live_view_minimum_duration_info</source>
        <translation>Live view minimum duration information</translation>
    </message>
    <message>
        <source>camera_advanced_live_view_settings</source>
        <translation>Live view settings</translation>
    </message>
    <message>
        <source>camera_advanced_live_view_settings_header</source>
        <translation>Advanced Live View Settings</translation>
    </message>
    <message>
        <source>camera_advanced_recording</source>
        <translation>Recording</translation>
    </message>
    <message>
        <source>camera_advanced_settings</source>
        <translation>Advanced Settings</translation>
    </message>
    <message>
        <source>camera_advanced_video</source>
        <translation>Video</translation>
    </message>
    <message>
        <source>camera_alert_bitrate_change</source>
        <translation>Bitrate change</translation>
    </message>
    <message>
        <source>camera_alert_bitrate_control_change</source>
        <translation>Bitrate control change</translation>
    </message>
    <message>
        <source>camera_alert_bitrate_range</source>
        <translation>Bitrate range</translation>
    </message>
    <message>
        <source>camera_alert_camera_setting_error</source>
        <translation>The camera settings could not be applied. Please check them and try again.</translation>
    </message>
    <message>
        <source>camera_alert_channel_change</source>
        <translation>Some camera settings may change when switching channels. Are you sure you want to continue?</translation>
    </message>
    <message>
        <source>camera_alert_fov_change</source>
        <translation>Some camera settings might be reset to default when the field of view is changed.</translation>
    </message>
    <message>
        <source>camera_alert_fps_change</source>
        <translation>FPS change</translation>
    </message>
    <message>
        <source>camera_alert_gain_range</source>
        <translation>Gain range</translation>
    </message>
    <message>
        <source>camera_alert_mnttype_change</source>
        <translation>Some camera settings might be modified when the mount type is changed.</translation>
    </message>
    <message>
        <source>camera_alert_model_change</source>
        <translation>Model change</translation>
    </message>
    <message>
        <source>camera_alert_no_camera</source>
        <translation>No camera</translation>
    </message>
    <message>
        <source>camera_alert_no_enable_camera</source>
        <translation>There is no enabled camera.</translation>
    </message>
    <message>
        <source>camera_alert_quality_change</source>
        <translation>Quality change</translation>
    </message>
    <message>
        <source>camera_alert_reach_enabled_max</source>
        <translation>Reach enabled maximum</translation>
    </message>
    <message>
        <source>camera_alert_reach_platform_max</source>
        <translation>Reach platform maximum</translation>
    </message>
    <message>
        <source>camera_alert_resolution_change</source>
        <translation>Resolution change</translation>
    </message>
    <message>
        <source>camera_alert_stream_no_change</source>
        <translation>Stream no change</translation>
    </message>
    <message>
        <source>camera_alert_tv_standard_change</source>
        <translation>Some camera settings might be modified when the TV standard is changed.</translation>
    </message>
    <message>
        <source>camera_alert_video_change</source>
        <translation>Some of camera's settings would be changed once the video format is changed.</translation>
    </message>
    <message>
        <source>camera_all_detections</source>
        <translation>All Detections</translation>
    </message>
    <message>
        <source>camera_all_digital_inputs</source>
        <translation>All Digital Inputs</translation>
    </message>
    <message>
        <source>camera_all_modes</source>
        <translation>All Modes</translation>
    </message>
    <message>
        <source>camera_all_video_settings</source>
        <translation>All video settings</translation>
    </message>
    <message>
        <source>camera_allocation_hint</source>
        <translation>Allocation</translation>
    </message>
    <message>
        <source>camera_analytics_type</source>
        <translation>Live View analytics</translation>
    </message>
    <message>
        <source>camera_apply_camera_confirm</source>
        <translation>The settings will be applied to the selected cameras. Do you want to continue?</translation>
    </message>
    <message>
        <source>camera_apply_on_migrating_cam_warn</source>
        <translation>This action cannot be applied to the cameras still being migrated. Please try again after the migration is completed.</translation>
    </message>
    <message>
        <source>camera_attribute_source</source>
        <translation>Source of Attributes</translation>
    </message>
    <message>
        <source>camera_audio_disable</source>
        <translation>Disable</translation>
    </message>
    <message>
        <source>camera_audio_output</source>
        <translation>Audio output</translation>
    </message>
    <message>
        <source>camera_audio_pattern</source>
        <translation>Audio pattern</translation>
    </message>
    <message>
        <source>camera_audio_track</source>
        <translation>Audio track</translation>
    </message>
    <message>
        <source>camera_auto_adjust_live_profile</source>
        <translation>Automatically adjust stream profile according to display size</translation>
    </message>
    <message>
        <source>camera_auto_obj_tracking</source>
        <translation>Auto obj tracking</translation>
    </message>
    <message>
        <source>camera_auto_pan_init_pos</source>
        <translation>Initial Position of Auto Pan</translation>
    </message>
    <message>
        <source>camera_auto_pan_pre_sleep_time</source>
        <translation>Idle time before auto pan</translation>
    </message>
    <message>
        <source>camera_auto_pan_pre_sleep_time_info</source>
        <translation>After the last move by hand, the camera waits this long before auto pan starts again.</translation>
    </message>
    <message>
        <source>camera_average_bitrate</source>
        <translation>Average bitrate</translation>
    </message>
    <message>
        <source>camera_bad_multicast_port_tip</source>
        <translation>The port number must be an even number between 10000 and 65534. The audio port cannot be the same as video port.</translation>
    </message>
    <message>
        <source>camera_batch_add_batch</source>
        <translation>Add Batch</translation>
    </message>
    <message>
        <source>camera_batch_add_manually</source>
        <translation>Add manually</translation>
    </message>
    <message>
        <source>camera_batch_apply_default</source>
        <translation>Apply default</translation>
    </message>
    <message>
        <source>camera_batch_attributelist_page_tip</source>
        <translation>Select the settings to apply to the cameras.</translation>
    </message>
    <message>
        <source>camera_batch_batch_add_select_edit_camera</source>
        <translation>Batch add select edit camera</translation>
    </message>
    <message>
        <source>camera_batch_batch_add_server_auth_naming</source>
        <translation>Batch add server authentication naming</translation>
    </message>
    <message>
        <source>camera_batch_batch_add_welcome_desc</source>
        <translation>Batch add welcome</translation>
    </message>
    <message>
        <source>camera_batch_batch_add_welcome_header</source>
        <translation>Batch add welcome</translation>
    </message>
    <message>
        <source>camera_batch_batch_edit</source>
        <translation>Edit batch</translation>
    </message>
    <message>
        <source>camera_batch_batch_edit_welcome_desc</source>
        <translation>Batch edit welcome</translation>
    </message>
    <message>
        <source>camera_batch_batch_edit_welcome_header</source>
        <translation>Batch edit welcome</translation>
    </message>
    <message>
        <source>camera_batch_camera_batch_add</source>
        <translation>Camera batch add</translation>
    </message>
    <message>
        <source>camera_batch_camera_batch_edit</source>
        <translation>Camera batch edit</translation>
    </message>
    <message>
        <source>camera_batch_camera_error_auth</source>
        <translation>Some of the selected cameras could not be verified with their user name and password. Do you want to edit their settings now?</translation>
    </message>
    <message>
        <source>camera_batch_camera_name</source>
        <translation>Camera name</translation>
    </message>
    <message>
        <source>camera_batch_camlist_header</source>
        <translation>Camera List</translation>
    </message>
    <message>
        <source>camera_batch_camlist_page_tip</source>
        <translation>Select the cameras to apply the settings to.</translation>
    </message>
    <message>
        <source>camera_batch_default_naming</source>
        <translation>Default naming</translation>
    </message>
    <message>
        <source>camera_batch_default_password</source>
        <translation>Default password</translation>
    </message>
    <message>
        <source>camera_batch_default_username</source>
        <translation>Default user name</translation>
    </message>
    <message>
        <source>camera_batch_duplicate_folder_name</source>
        <translation>The name [{0}] has existed. Please enter another name or select another recording storage.</translation>
    </message>
    <message>
        <source>camera_batch_duplicate_name</source>
        <translation>Two or more of the selected cameras have the same name. Please give each camera its own name.</translation>
    </message>
    <message>
        <source>camera_batch_edit_naming_rule</source>
        <translation>Edit naming rule</translation>
    </message>
    <message>
        <source>camera_batch_failed_verify_camera</source>
        <translation>The camera could not be verified.</translation>
    </message>
    <message>
        <source>camera_batch_msg_no_select_camera</source>
        <translation>No select camera</translation>
    </message>
    <message>
        <source>camera_batch_must_sel_cam_to_add</source>
        <translation>Please select at least one camera to add.</translation>
    </message>
    <message>
        <source>camera_batch_naming_prefix</source>
        <translation>Custom prefix</translation>
    </message>
    <message>
        <source>camera_batch_naming_rule_model</source>
        <translation>Model-No.</translation>
    </message>
    <message>
        <source>camera_batch_naming_rule_prefix</source>
        <translation>Prefix-No.</translation>
    </message>
    <message>
        <source>camera_batch_no_sel_attribute_tip</source>
        <translation>Please select at least one attribute.</translation>
    </message>
    <message>
        <source>camera_batch_pending_verification</source>
        <translation>Pending</translation>
    </message>
    <message>
        <source>camera_batch_select_add_camera</source>
        <translation>Select Cameras to Add</translation>
    </message>
    <message>
        <source>camera_batch_select_cam_upper_bound</source>
        <translation>Select camera upper bound</translation>
    </message>
    <message>
        <source>camera_batch_select_camera</source>
        <translation>Select camera</translation>
    </message>
    <message>
        <source>camera_batch_select_edit_camera</source>
        <translation>Select edit camera</translation>
    </message>
    <message>
        <source>camera_batch_select_edit_model</source>
        <translation>Select Camera Model</translation>
    </message>
    <message>
        <source>camera_batch_verified</source>
        <translation>Verified</translation>
    </message>
    <message>
        <source>camera_batch_verify</source>
        <translation>Verify</translation>
    </message>
    <message>
        <source>camera_batch_verify_sel_cameras</source>
        <translation>Verify select cameras</translation>
    </message>
    <message>
        <source>camera_bitrate</source>
        <translation>Bitrate</translation>
    </message>
    <message>
        <source>camera_bitrate_control</source>
        <translation>Bitrate control</translation>
    </message>
    <message>
        <source>camera_by_camera</source>
        <translation>By camera</translation>
    </message>
    <message>
        <source>camera_by_camera_settings</source>
        <translation>By camera settings</translation>
    </message>
    <message>
        <source>camera_by_tarnwatch</source>
        <translation>By Tarnwatch</translation>
    </message>
    <message>
        <source>camera_cam_cap_err_host</source>
        <translation>Failed to connect to the camera. Either the IP address / port number of your IP camera is incorrect, or your camera is not ONVIF compatible.</translation>
    </message>
    <message>
        <source>camera_cam_cap_error</source>
        <translation>Failed to load camera capabilities values.</translation>
    </message>
    <message>
        <source>camera_cam_cap_load</source>
        <translation>Successfully loaded camera capabilities values.</translation>
    </message>
    <message>
        <source>camera_cam_cap_newcap_load</source>
        <translation>Newcap load</translation>
    </message>
    <message>
        <source>camera_cam_cap_newly_load</source>
        <translation>Different camera detected. Would you like to load camera capability values again?</translation>
    </message>
    <message>
        <source>camera_cam_cap_nochange</source>
        <translation>Camera capability was not changed.</translation>
    </message>
    <message>
        <source>camera_cam_cap_renew</source>
        <translation>Load Capability</translation>
    </message>
    <message>
        <source>camera_cam_cap_unsupport</source>
        <translation>This camera cannot be supported by PSIA or ONVIF.</translation>
    </message>
    <message>
        <source>camera_cam_param_auto</source>
        <translation>Auto</translation>
    </message>
    <message>
        <source>camera_cam_param_bottom</source>
        <translation>Bottom</translation>
    </message>
    <message>
        <source>camera_cam_param_bottom_left</source>
        <translation>Bottom-left</translation>
    </message>
    <message>
        <source>camera_cam_param_bottom_right</source>
        <translation>Bottom-right</translation>
    </message>
    <message>
        <source>camera_cam_param_date</source>
        <translation>Date</translation>
    </message>
    <message>
        <source>camera_cam_param_date_time</source>
        <translation>Date &amp; Time</translation>
    </message>
    <message>
        <source>camera_cam_param_day</source>
        <translation>Day</translation>
    </message>
    <message>
        <source>camera_cam_param_day_night_mode</source>
        <translation>Day/Night mode</translation>
    </message>
    <message>
        <source>camera_cam_param_day_time</source>
        <translation>Schedule (Day)</translation>
    </message>
    <message>
        <source>camera_cam_param_disable</source>
        <translation>Disable</translation>
    </message>
    <message>
        <source>camera_cam_param_enable</source>
        <translation>Enable</translation>
    </message>
    <message>
        <source>camera_cam_param_enable_force_restart</source>
        <translation>Enable camera force restart</translation>
    </message>
    <message>
        <source>camera_cam_param_exposure_control</source>
        <translation>Exposure control</translation>
    </message>
    <message>
        <source>camera_cam_param_exposure_mode</source>
        <translation>Exposure Mode</translation>
    </message>
    <message>
        <source>camera_cam_param_flicker_free_50</source>
        <translation>Flicker-free 50Hz</translation>
    </message>
    <message>
        <source>camera_cam_param_flicker_free_60</source>
        <translation>Flicker-free 60Hz</translation>
    </message>
    <message>
        <source>camera_cam_param_force_restart_day</source>
        <translation>Act every (days)</translation>
    </message>
    <message>
        <source>camera_cam_param_force_restart_info</source>
        <translation>You can try to enable the force restart feature to avoid your camera from becoming irresponsive or unable to transfer video streams when placed for a period of time. Note: Your camera will be temporarily out of service during the restart.</translation>
    </message>
    <message>
        <source>camera_cam_param_format</source>
        <translation>Format</translation>
    </message>
    <message>
        <source>camera_cam_param_hold_current</source>
        <translation>Hold current</translation>
    </message>
    <message>
        <source>camera_cam_param_night</source>
        <translation>Night</translation>
    </message>
    <message>
        <source>camera_cam_param_no_artificial_light</source>
        <translation>No artificial light</translation>
    </message>
    <message>
        <source>camera_cam_param_osd_overlap</source>
        <translation>On-Screen Display</translation>
    </message>
    <message>
        <source>camera_cam_param_outdoor</source>
        <translation>Outdoor</translation>
    </message>
    <message>
        <source>camera_cam_param_position</source>
        <translation>Position</translation>
    </message>
    <message>
        <source>camera_cam_param_schedule</source>
        <translation>Schedule</translation>
    </message>
    <message>
        <source>camera_cam_param_text</source>
        <translation>Text</translation>
    </message>
    <message>
        <source>camera_cam_param_time</source>
        <translation>Time</translation>
    </message>
    <message>
        <source>camera_cam_param_time_server</source>
        <translation>Network time server</translation>
    </message>
    <message>
        <source>camera_cam_param_time_stamp</source>
        <translation>Timestamp</translation>
    </message>
    <message>
        <source>camera_cam_param_time_sync</source>
        <translation>Time Synchronization</translation>
    </message>
    <message>
        <source>camera_cam_param_top</source>
        <translation>Top</translation>
    </message>
    <message>
        <source>camera_cam_param_top_left</source>
        <translation>Top-left</translation>
    </message>
    <message>
        <source>camera_cam_param_top_right</source>
        <translation>Top-right</translation>
    </message>
    <message>
        <source>camera_cam_param_vdo_flip</source>
        <translation>Flip</translation>
    </message>
    <message>
        <source>camera_cam_param_vdo_mirror</source>
        <translation>Mirror</translation>
    </message>
    <message>
        <source>camera_cam_param_vdo_orientation</source>
        <translation>Video Orientation</translation>
    </message>
    <message>
        <source>camera_cam_param_vdo_rotation</source>
        <translation>Rotate</translation>
    </message>
    <message>
        <source>camera_cam_rec_storage_removed</source>
        <translation>Storage unavailable</translation>
    </message>
    <message>
        <source>camera_cam_rec_storage_removed_msg</source>
        <translation>The recording storage of {0} camera(s) has been removed, so they are not recording.</translation>
    </message>
    <message>
        <source>camera_cam_stm_cap_note</source>
        <translation>Stream cap</translation>
    </message>
    <message>
        <source>camera_cam_support_multi_ch</source>
        <translation>This device supports multiple video channels. You have currently selected channel 1 for this device, do you want to modify?</translation>
    </message>
    <message>
        <source>camera_camera_actrule_recording</source>
        <translation>Action Rule Recording</translation>
    </message>
    <message>
        <source>camera_camera_advanced</source>
        <translation>Advanced</translation>
    </message>
    <message>
        <source>camera_camera_advanced_mod</source>
        <translation>Advanced mod</translation>
    </message>
    <message>
        <source>camera_camera_align_name</source>
        <translation>Same as the camera's name</translation>
    </message>
    <message>
        <source>camera_camera_all</source>
        <translation>All</translation>
    </message>
    <message>
        <source>camera_camera_analytics_recording</source>
        <translation>Analytics recording</translation>
    </message>
    <message>
        <source>camera_camera_attr_channel</source>
        <translation>Video channel</translation>
    </message>
    <message>
        <source>camera_camera_attr_firmware</source>
        <translation>Firmware</translation>
    </message>
    <message>
        <source>camera_camera_attr_fps</source>
        <translation>Frame rate (FPS)</translation>
    </message>
    <message>
        <source>camera_camera_attr_ip</source>
        <translation>IP address</translation>
    </message>
    <message>
        <source>camera_camera_attr_mac</source>
        <translation>MAC Address</translation>
    </message>
    <message>
        <source>camera_camera_attr_model</source>
        <translation>Camera model</translation>
    </message>
    <message>
        <source>camera_camera_attr_model_name</source>
        <translation>Model</translation>
    </message>
    <message>
        <source>camera_camera_attr_name</source>
        <translation>Name</translation>
    </message>
    <message>
        <source>camera_camera_attr_password</source>
        <translation>Password</translation>
    </message>
    <message>
        <source>camera_camera_attr_path</source>
        <translation>Source path</translation>
    </message>
    <message>
        <source>camera_camera_attr_port</source>
        <translation>Port</translation>
    </message>
    <message>
        <source>camera_camera_attr_quality</source>
        <translation>Image quality</translation>
    </message>
    <message>
        <source>camera_camera_attr_quality_highest</source>
        <translation>(Highest)</translation>
    </message>
    <message>
        <source>camera_camera_attr_quality_lowest</source>
        <translation>(Lowest)</translation>
    </message>
    <message>
        <source>camera_camera_attr_resolution</source>
        <translation>Resolution</translation>
    </message>
    <message>
        <source>camera_camera_attr_rtsp_port</source>
        <translation>RTSP port</translation>
    </message>
    <message>
        <source>camera_camera_attr_streaming_type</source>
        <translation>Streaming type</translation>
    </message>
    <message>
        <source>camera_camera_attr_user</source>
        <translation>Username</translation>
    </message>
    <message>
        <source>camera_camera_attr_vendor</source>
        <translation>Brand</translation>
    </message>
    <message>
        <source>camera_camera_attr_video_type</source>
        <translation>Video format</translation>
    </message>
    <message>
        <source>camera_camera_audio</source>
        <translation>Audio</translation>
    </message>
    <message>
        <source>camera_camera_audio_format</source>
        <translation>Audio format</translation>
    </message>
    <message>
        <source>camera_camera_auto_search_btn</source>
        <translation>Auto search button</translation>
    </message>
    <message>
        <source>camera_camera_autosearch_fail_msg</source>
        <translation>Camera search failed. Please check the network setting, or try again later.</translation>
    </message>
    <message>
        <source>camera_camera_autosearch_stopping</source>
        <translation>Auto search stopping</translation>
    </message>
    <message>
        <source>camera_camera_autosearch_title</source>
        <translation>Camera search result</translation>
    </message>
    <message>
        <source>camera_camera_cannot_enable</source>
        <translation>Cannot enable</translation>
    </message>
    <message>
        <source>camera_camera_compatible_firmware_hint</source>
        <translation>Compatible firmware</translation>
    </message>
    <message>
        <source>camera_camera_continuous_recording</source>
        <translation>Continuous Recording</translation>
    </message>
    <message>
        <source>camera_camera_custom_recording</source>
        <translation>Custom recording</translation>
    </message>
    <message>
        <source>camera_camera_default_path</source>
        <translation>Use default video path</translation>
    </message>
    <message>
        <source>camera_camera_define_motion_area</source>
        <translation>Define motion area</translation>
    </message>
    <message>
        <source>camera_camera_del_deleted_camera</source>
        <translation>Deleting the selected camera(s) will also delete video recording(s) from the camera(s). Are you sure you want to continue?</translation>
    </message>
    <message>
        <source>camera_camera_del_deleted_camera_tip</source>
        <translation>Delete deleted camera</translation>
    </message>
    <message>
        <source>camera_camera_del_keep_all</source>
        <translation>Delete keep all</translation>
    </message>
    <message>
        <source>camera_camera_del_keep_event</source>
        <translation>Keep all recorded files</translation>
    </message>
    <message>
        <source>camera_camera_del_remove_all</source>
        <translation>Delete remove all</translation>
    </message>
    <message>
        <source>camera_camera_del_remove_event</source>
        <translation>Remove all recorded files (including locked items)</translation>
    </message>
    <message>
        <source>camera_camera_del_warning</source>
        <translation>Are you sure you want to delete the selected camera(s)?</translation>
    </message>
    <message>
        <source>camera_camera_deleted</source>
        <translation>Deleted</translation>
    </message>
    <message>
        <source>camera_camera_device</source>
        <translation>Information</translation>
    </message>
    <message>
        <source>camera_camera_di_recording</source>
        <translation>Digital input recording</translation>
    </message>
    <message>
        <source>camera_camera_directory_repetition</source>
        <translation>Directory repetition</translation>
    </message>
    <message>
        <source>camera_camera_edge_recording</source>
        <translation>Edge Storage Recording</translation>
    </message>
    <message>
        <source>camera_camera_enable_now</source>
        <translation>Enable now</translation>
    </message>
    <message>
        <source>camera_camera_enable_quota</source>
        <translation>Enable quota</translation>
    </message>
    <message>
        <source>camera_camera_event_folder</source>
        <translation>Recording archive folder</translation>
    </message>
    <message>
        <source>camera_camera_event_folder_custom</source>
        <translation>Customize archive folder name</translation>
    </message>
    <message>
        <source>camera_camera_event_history</source>
        <translation>Event history</translation>
    </message>
    <message>
        <source>camera_camera_event_objsize</source>
        <translation>Event objsize</translation>
    </message>
    <message>
        <source>camera_camera_event_percentage</source>
        <translation>Event percentage</translation>
    </message>
    <message>
        <source>camera_camera_event_threshold</source>
        <translation>Event threshold</translation>
    </message>
    <message>
        <source>camera_camera_external_recording</source>
        <translation>External recording</translation>
    </message>
    <message>
        <source>camera_camera_field_disable_msg</source>
        <translation>(Same with camera setting)</translation>
    </message>
    <message>
        <source>camera_camera_file_prefix</source>
        <translation>File prefix</translation>
    </message>
    <message>
        <source>camera_camera_file_prefix_custom</source>
        <translation>Customize file name prefix</translation>
    </message>
    <message>
        <source>camera_camera_file_rotation</source>
        <translation>File rotation</translation>
    </message>
    <message>
        <source>camera_camera_finish_edit</source>
        <translation>Finish edit</translation>
    </message>
    <message>
        <source>camera_camera_force_restart</source>
        <translation>Force Restart</translation>
    </message>
    <message>
        <source>camera_camera_frame</source>
        <translation>Frame</translation>
    </message>
    <message>
        <source>camera_camera_guard</source>
        <translation>Guard</translation>
    </message>
    <message>
        <source>camera_camera_guard_cycle</source>
        <translation>Guard cycle</translation>
    </message>
    <message>
        <source>camera_camera_guard_dlg_alert_disconnect</source>
        <translation>Guard dialog alert disconnect</translation>
    </message>
    <message>
        <source>camera_camera_guard_interval</source>
        <translation>Guard interval</translation>
    </message>
    <message>
        <source>camera_camera_guard_select_patrol</source>
        <translation>Guard select patrol</translation>
    </message>
    <message>
        <source>camera_camera_io_recording</source>
        <translation>I/O recording</translation>
    </message>
    <message>
        <source>camera_camera_ip_port_repetition</source>
        <translation>This IP address and port have been used. Please enter new IP address or port.</translation>
    </message>
    <message>
        <source>camera_camera_keep</source>
        <translation>Keep</translation>
    </message>
    <message>
        <source>camera_camera_liveview_all</source>
        <translation>Live view all</translation>
    </message>
    <message>
        <source>camera_camera_liveview_setting</source>
        <translation>Live view setting</translation>
    </message>
    <message>
        <source>camera_camera_manual_recording</source>
        <translation>Manual recording</translation>
    </message>
    <message>
        <source>camera_camera_manual_recording_header</source>
        <translation>Manual recording</translation>
    </message>
    <message>
        <source>camera_camera_media</source>
        <translation>Media</translation>
    </message>
    <message>
        <source>camera_camera_mgr</source>
        <translation>Manage</translation>
    </message>
    <message>
        <source>camera_camera_migrate_desc</source>
        <translation>What would you like to do with the recordings after camera migration?</translation>
    </message>
    <message>
        <source>camera_camera_migrate_desc_tip</source>
        <translation>Migrate</translation>
    </message>
    <message>
        <source>camera_camera_mobile_setting</source>
        <translation>Mobile setting</translation>
    </message>
    <message>
        <source>camera_camera_mobile_setting_header</source>
        <translation>Mobile Settings</translation>
    </message>
    <message>
        <source>camera_camera_model_selection</source>
        <translation>Setup</translation>
    </message>
    <message>
        <source>camera_camera_model_u_define</source>
        <translation>User Define</translation>
    </message>
    <message>
        <source>camera_camera_motion_and_di_recording</source>
        <translation>Motion and digital input recording</translation>
    </message>
    <message>
        <source>camera_camera_motion_apply</source>
        <translation>Motion apply</translation>
    </message>
    <message>
        <source>camera_camera_motion_area</source>
        <translation>Motion area</translation>
    </message>
    <message>
        <source>camera_camera_motion_detection</source>
        <translation>Motion detection</translation>
    </message>
    <message>
        <source>camera_camera_motion_leverage_camera</source>
        <translation>Motion leverage camera</translation>
    </message>
    <message>
        <source>camera_camera_motion_recording</source>
        <translation>Motion recording</translation>
    </message>
    <message>
        <source>camera_camera_motion_tarnwatch</source>
        <translation>Motion Tarnwatch</translation>
    </message>
    <message>
        <source>camera_camera_name</source>
        <translation>Name</translation>
    </message>
    <message>
        <source>camera_camera_name_repetition</source>
        <translation>This name has been used. Please enter another one.</translation>
    </message>
    <message>
        <source>camera_camera_new</source>
        <translation>Add Camera Wizard</translation>
    </message>
    <message>
        <source>camera_camera_new_desc</source>
        <translation>Select a setup mode</translation>
    </message>
    <message>
        <source>camera_camera_no_recording</source>
        <translation>Delete</translation>
    </message>
    <message>
        <source>camera_camera_number</source>
        <translation>Number</translation>
    </message>
    <message>
        <source>camera_camera_one_step</source>
        <translation>Quick Setup</translation>
    </message>
    <message>
        <source>camera_camera_one_step_desc</source>
        <translation>One step</translation>
    </message>
    <message>
        <source>camera_camera_option</source>
        <translation>Option</translation>
    </message>
    <message>
        <source>camera_camera_parameters</source>
        <translation>Parameters</translation>
    </message>
    <message>
        <source>camera_camera_patrol</source>
        <translation>Patrol</translation>
    </message>
    <message>
        <source>camera_camera_patrol_alert_exceed</source>
        <translation>Patrol alert exceed</translation>
    </message>
    <message>
        <source>camera_camera_patrol_alert_name_empty</source>
        <translation>Please enter a name for the patrol.</translation>
    </message>
    <message>
        <source>camera_camera_patrol_alert_preset_exceed</source>
        <translation>The patrol holds the most presets it can.</translation>
    </message>
    <message>
        <source>camera_camera_patrol_confirm_delete</source>
        <translation>Are you sure you want to delete the selected patrol(s)?</translation>
    </message>
    <message>
        <source>camera_camera_patrol_preset_confirm_delete</source>
        <translation>Are you sure you want to remove the selected preset from the patrol?</translation>
    </message>
    <message>
        <source>camera_camera_patrol_preset_dialog_title</source>
        <translation>Patrol preset dialog</translation>
    </message>
    <message>
        <source>camera_camera_patrol_preset_list</source>
        <translation>Patrol preset list</translation>
    </message>
    <message>
        <source>camera_camera_patrol_stay_time</source>
        <translation>Patrol stay time</translation>
    </message>
    <message>
        <source>camera_camera_postrecording_time</source>
        <translation>Post-recording time (sec.)</translation>
    </message>
    <message>
        <source>camera_camera_prerecording_time</source>
        <translation>Pre-recording time (sec.)</translation>
    </message>
    <message>
        <source>camera_camera_preset</source>
        <translation>Preset</translation>
    </message>
    <message>
        <source>camera_camera_preset_alert_exceed</source>
        <translation>The camera holds the most presets it can. Delete a preset before adding another.</translation>
    </message>
    <message>
        <source>camera_camera_preset_alert_name_empty</source>
        <translation>Preset alert name empty</translation>
    </message>
    <message>
        <source>camera_camera_preset_confirm_delete</source>
        <translation>Are you sure you want to delete the selected preset?</translation>
    </message>
    <message>
        <source>camera_camera_preset_num_remind</source>
        <translation>The number of presets that the camera supports has been reached.</translation>
    </message>
    <message>
        <source>camera_camera_preview</source>
        <translation>Preview</translation>
    </message>
    <message>
        <source>camera_camera_protocol</source>
        <translation>Protocol</translation>
    </message>
    <message>
        <source>camera_camera_protocol_onvif</source>
        <translation>General Interface (ONVIF)</translation>
    </message>
    <message>
        <source>camera_camera_protocol_upnp</source>
        <translation>Ulvomark Supported Cameras</translation>
    </message>
    <message>
        <source>camera_camera_px</source>
        <translation>Px</translation>
    </message>
    <message>
        <source>camera_camera_quota</source>
        <translation>Quota</translation>
    </message>
    <message>
        <source>camera_camera_record</source>
        <translation>Record</translation>
    </message>
    <message>
        <source>camera_camera_record_codec</source>
        <translation>Record codec</translation>
    </message>
    <message>
        <source>camera_camera_record_setting</source>
        <translation>Record setting</translation>
    </message>
    <message>
        <source>camera_camera_recording</source>
        <translation>Recording Archives</translation>
    </message>
    <message>
        <source>camera_camera_restart_immediately</source>
        <translation>Restart Now</translation>
    </message>
    <message>
        <source>camera_camera_rotate_by_date</source>
        <translation>Keep the files within</translation>
    </message>
    <message>
        <source>camera_camera_rotate_by_space</source>
        <translation>Limit the archive folder up to</translation>
    </message>
    <message>
        <source>camera_camera_rotate_days</source>
        <translation>days</translation>
    </message>
    <message>
        <source>camera_camera_schedule</source>
        <translation>Schedule</translation>
    </message>
    <message>
        <source>camera_camera_search_btn</source>
        <translation>Search</translation>
    </message>
    <message>
        <source>camera_camera_select_protocol</source>
        <translation>Select protocol</translation>
    </message>
    <message>
        <source>camera_camera_select_vendor</source>
        <translation>Please select</translation>
    </message>
    <message>
        <source>camera_camera_sensitivity</source>
        <translation>Sensitivity</translation>
    </message>
    <message>
        <source>camera_camera_setting</source>
        <translation>Camera Settings</translation>
    </message>
    <message>
        <source>camera_camera_setting_tip</source>
        <translation>Please go to Event Detection to check camera detection settings.</translation>
    </message>
    <message>
        <source>camera_camera_setup_now</source>
        <translation>Setup now</translation>
    </message>
    <message>
        <source>camera_camera_stop_preview</source>
        <translation>Stop preview</translation>
    </message>
    <message>
        <source>camera_camera_storage</source>
        <translation>Storage</translation>
    </message>
    <message>
        <source>camera_camera_storage_setting</source>
        <translation>Storage Settings</translation>
    </message>
    <message>
        <source>camera_camera_summary_folder</source>
        <translation>Summary folder</translation>
    </message>
    <message>
        <source>camera_camera_summary_fps</source>
        <translation>Summary FPS</translation>
    </message>
    <message>
        <source>camera_camera_summary_prefix</source>
        <translation>Summary prefix</translation>
    </message>
    <message>
        <source>camera_camera_summary_rot_date</source>
        <translation>Summary rotation date</translation>
    </message>
    <message>
        <source>camera_camera_summary_rot_space</source>
        <translation>Summary rotation space</translation>
    </message>
    <message>
        <source>camera_camera_summary_sensitivity</source>
        <translation>Summary sensitivity</translation>
    </message>
    <message>
        <source>camera_camera_summary_title</source>
        <translation>Summary</translation>
    </message>
    <message>
        <source>camera_camera_test</source>
        <translation>Test Connection</translation>
    </message>
    <message>
        <source>camera_camera_type</source>
        <translation>Type</translation>
    </message>
    <message>
        <source>camera_camera_video</source>
        <translation>Video</translation>
    </message>
    <message>
        <source>camera_camera_wizard</source>
        <translation>Complete Setup</translation>
    </message>
    <message>
        <source>camera_camera_wizard_desc</source>
        <translation>Wizard</translation>
    </message>
    <message>
        <source>camera_camera_wizard_welcome_desc</source>
        <translation>Wizard welcome</translation>
    </message>
    <message>
        <source>camera_camera_wizard_welcome_header</source>
        <translation>Wizard welcome</translation>
    </message>
    <message>
        <source>camera_categ_fix_camera</source>
        <translation>Fixed Camera</translation>
    </message>
    <message>
        <source>camera_categ_intercom_camera</source>
        <translation>Intercom camera</translation>
    </message>
    <message>
        <source>camera_categ_multi_lens_camera</source>
        <translation>Multiple Lens Camera</translation>
    </message>
    <message>
        <source>camera_categ_panoramic_camera</source>
        <translation>Panoramic Camera</translation>
    </message>
    <message>
        <source>camera_categ_ptz_camera</source>
        <translation>PTZ Camera</translation>
    </message>
    <message>
        <source>camera_categ_video_server</source>
        <translation>Video server</translation>
    </message>
    <message>
        <source>camera_cbr</source>
        <translation>Constant</translation>
    </message>
    <message>
        <source>camera_ceiling</source>
        <translation>Ceiling mount</translation>
    </message>
    <message>
        <source>camera_codec_optimization</source>
        <translation>Codec optimization</translation>
    </message>
    <message>
        <source>camera_codec_optimization_apply</source>
        <translation>Customize codec optimization</translation>
    </message>
    <message>
        <source>camera_codec_optimization_extreme</source>
        <translation>Extreme</translation>
    </message>
    <message>
        <source>camera_codec_optimization_high</source>
        <translation>High</translation>
    </message>
    <message>
        <source>camera_codec_optimization_low</source>
        <translation>Low</translation>
    </message>
    <message>
        <source>camera_codec_optimization_medium</source>
        <translation>Medium</translation>
    </message>
    <message>
        <source>camera_confirm_device_setting</source>
        <translation>The camera keeps the settings made on the device itself; Tarnwatch does not change them.</translation>
    </message>
    <message>
        <source>camera_confirm_empty_account</source>
        <translation>The user name or password is empty. Do you want to continue?</translation>
    </message>
    <message>
        <source>camera_confirm_enablecamera</source>
        <translation>Do you want to enable the camera now?</translation>
    </message>
    <message>
        <source>camera_confirm_repeat_cam_ipport_edit</source>
        <translation>The settings will be applied to all cameras with the same IP address and the cameras might be restarted as a result. Are you sure you want to continue?</translation>
    </message>
    <message>
        <source>camera_confirm_setupcamera</source>
        <translation>Do you want to set up the camera now?</translation>
    </message>
    <message>
        <source>camera_conflict_mnttype</source>
        <translation>Conflict mnttype</translation>
    </message>
    <message>
        <source>camera_conn_status</source>
        <translation>Status</translation>
    </message>
    <message>
        <source>camera_conn_status_configuring</source>
        <translation>Configuring</translation>
    </message>
    <message>
        <source>camera_conn_status_deleted</source>
        <translation>Deleted - video archives remained</translation>
    </message>
    <message>
        <source>camera_conn_status_deleting</source>
        <translation>Deleting</translation>
    </message>
    <message>
        <source>camera_conn_status_disabled</source>
        <translation>Disabled</translation>
    </message>
    <message>
        <source>camera_conn_status_disabling</source>
        <translation>Disabling</translation>
    </message>
    <message>
        <source>camera_conn_status_err_auth</source>
        <translation>Unauthorized</translation>
    </message>
    <message>
        <source>camera_conn_status_err_content</source>
        <translation>Unsupported content</translation>
    </message>
    <message>
        <source>camera_conn_status_err_resolution</source>
        <translation>Unsupported resolution</translation>
    </message>
    <message>
        <source>camera_conn_status_failed</source>
        <translation>Disconnected</translation>
    </message>
    <message>
        <source>camera_conn_status_limited</source>
        <translation>Limited</translation>
    </message>
    <message>
        <source>camera_conn_status_migrating</source>
        <translation>Migrating</translation>
    </message>
    <message>
        <source>camera_conn_status_normal</source>
        <translation>Normal</translation>
    </message>
    <message>
        <source>camera_conn_status_others</source>
        <translation>Others</translation>
    </message>
    <message>
        <source>camera_conn_status_paired</source>
        <translation>Occupied</translation>
    </message>
    <message>
        <source>camera_conn_status_restarting</source>
        <translation>Restarting</translation>
    </message>
    <message>
        <source>camera_conn_status_server_disconn</source>
        <translation>Unknown - server disconnected</translation>
    </message>
    <message>
        <source>camera_conn_status_setting</source>
        <translation>Activating</translation>
    </message>
    <message>
        <source>camera_conn_status_stopping</source>
        <translation>Stopping</translation>
    </message>
    <message>
        <source>camera_conn_status_unknown</source>
        <translation>Unknown</translation>
    </message>
    <message>
        <source>camera_conn_status_unrecognized</source>
        <translation>Unrecognized</translation>
    </message>
    <message>
        <source>camera_conn_test_err_auth</source>
        <translation>Authorization failed. Please check your username and password.</translation>
    </message>
    <message>
        <source>camera_conn_test_err_dimension</source>
        <translation>Connection test error dimension</translation>
    </message>
    <message>
        <source>camera_conn_test_err_host</source>
        <translation>Failed to connect the camera. Please check the following settings of the camera: IP address, hostname, port number.</translation>
    </message>
    <message>
        <source>camera_conn_test_err_http</source>
        <translation>Connection test error HTTP</translation>
    </message>
    <message>
        <source>camera_conn_test_err_mem</source>
        <translation>Connection test error mem</translation>
    </message>
    <message>
        <source>camera_conn_test_err_mjpeg</source>
        <translation>Invalid image format.</translation>
    </message>
    <message>
        <source>camera_conn_test_err_model</source>
        <translation>Failed to identify specified camera. Please make sure the IP address, port number, and camera model are entered correctly. </translation>
    </message>
    <message>
        <source>camera_conn_test_err_multipart</source>
        <translation>Invalid image format.</translation>
    </message>
    <message>
        <source>camera_conn_test_err_novideo</source>
        <translation>Failed to get video stream. Please reboot your camera. If your camera still fails to work properly, please contact its manufacturer.</translation>
    </message>
    <message>
        <source>camera_conn_test_err_rtsp</source>
        <translation>Please check the RTSP settings.</translation>
    </message>
    <message>
        <source>camera_conn_test_err_stream</source>
        <translation>Failed to receive video stream. Please check your network connection.</translation>
    </message>
    <message>
        <source>camera_conn_test_err_udpstream</source>
        <translation>Fail to receive video stream. Please open the camera's UDP port on your router. For further details please refer to the camera and router's setting pages.</translation>
    </message>
    <message>
        <source>camera_conn_test_error</source>
        <translation>Camera test failed.</translation>
    </message>
    <message>
        <source>camera_conn_test_fail_msg</source>
        <translation>Connection failed</translation>
    </message>
    <message>
        <source>camera_conn_test_ok</source>
        <translation>Connection successful</translation>
    </message>
    <message>
        <source>camera_continuous_recording_time</source>
        <translation>Continuous recording time</translation>
    </message>
    <message>
        <source>camera_current_position</source>
        <translation>Current position</translation>
    </message>
    <message>
        <source>camera_custom_settings</source>
        <translation>Custom Settings</translation>
    </message>
    <message>
        <source>camera_customize_gov_length</source>
        <translation>Customize keyframe interval</translation>
    </message>
    <message>
        <source>camera_customize_schedule_setting</source>
        <translation>Customize schedule setting</translation>
    </message>
    <message>
        <source>camera_day_time_info</source>
        <translation>If end time is earlier than start time, it will be a cross-midnight schedule.</translation>
    </message>
    <message>
        <source>camera_days</source>
        <translation>days</translation>
    </message>
    <message>
        <source>camera_description</source>
        <translation>Description</translation>
    </message>
    <message>
        <source>camera_detection</source>
        <translation>Detection</translation>
    </message>
    <message>
        <source>camera_detection_blank</source>
        <translation>Detection blank</translation>
    </message>
    <message>
        <source>camera_device_setting</source>
        <translation>Device Settings</translation>
    </message>
    <message>
        <source>camera_device_type</source>
        <translation>Device type</translation>
    </message>
    <message>
        <source>camera_disable_audio_in_record</source>
        <translation>Mute audio recording</translation>
    </message>
    <message>
        <source>camera_disable_low_bandwidth_alert</source>
        <translation>Disable low bandwidth</translation>
    </message>
    <message>
        <source>camera_disable_recording_and_rotate</source>
        <translation>Disable recording and rotation</translation>
    </message>
    <message>
        <source>camera_disable_recording_hint</source>
        <translation>Ticking this option will also disable recording schedule, manual recording, action rule recording, edge recording, and live view alert recording. The archive rotation of recordings will also be disabled.</translation>
    </message>
    <message>
        <source>camera_disable_third_stream_alert</source>
        <translation>Disable third stream</translation>
    </message>
    <message>
        <source>camera_disconnected_message</source>
        <translation>Disconnected message</translation>
    </message>
    <message>
        <source>camera_display_1x1_view</source>
        <translation>Maximized Channel Display</translation>
    </message>
    <message>
        <source>camera_door_access</source>
        <translation>Door access</translation>
    </message>
    <message>
        <source>camera_door_access_desc</source>
        <translation>Door access</translation>
    </message>
    <message>
        <source>camera_door_lock_desc</source>
        <translation>Door lock</translation>
    </message>
    <message>
        <source>camera_door_physical_lock_desc</source>
        <translation>Door physical lock</translation>
    </message>
    <message>
        <source>camera_door_physical_unlock_desc</source>
        <translation>Door physical unlock</translation>
    </message>
    <message>
        <source>camera_door_unlock_desc</source>
        <translation>Door unlock</translation>
    </message>
    <message>
        <source>camera_doorbell_desc</source>
        <translation>Doorbell</translation>
    </message>
    <message>
        <source>camera_dynamic_fps</source>
        <translation>Dynamic FPS</translation>
    </message>
    <message>
        <source>camera_dynamic_key_frame_interval</source>
        <translation>Dynamic key frame interval</translation>
    </message>
    <message>
        <source>camera_edit_camera</source>
        <translation>Edit Camera</translation>
    </message>
    <message>
        <source>camera_edit_camera_settings</source>
        <translation>Camera settings</translation>
    </message>
    <message>
        <source>camera_edit_detection_area</source>
        <translation>Detection area</translation>
    </message>
    <message>
        <source>camera_edit_device_output</source>
        <translation>Device output</translation>
    </message>
    <message>
        <source>camera_edit_event_detection</source>
        <translation>Event Detection</translation>
    </message>
    <message>
        <source>camera_edit_fisheye_dewarping</source>
        <translation>Fisheye Dewarping</translation>
    </message>
    <message>
        <source>camera_edit_intercom_settings</source>
        <translation>Intercom Settings</translation>
    </message>
    <message>
        <source>camera_edit_optimization</source>
        <translation>Optimization</translation>
    </message>
    <message>
        <source>camera_edit_patrol</source>
        <translation>Patrol</translation>
    </message>
    <message>
        <source>camera_edit_ptz_control</source>
        <translation>PTZ Control</translation>
    </message>
    <message>
        <source>camera_edit_recording_settings</source>
        <translation>Recording Settings</translation>
    </message>
    <message>
        <source>camera_enable_advanced_continuous_recording</source>
        <translation>Enable advanced settings for continuous recording</translation>
    </message>
    <message>
        <source>camera_enable_advanced_liveview</source>
        <translation>Enable advanced settings for live view</translation>
    </message>
    <message>
        <source>camera_enable_doorbell_audio</source>
        <translation>Doorbell audio</translation>
    </message>
    <message>
        <source>camera_enable_doorbell_notification</source>
        <translation>Doorbell notification</translation>
    </message>
    <message>
        <source>camera_enable_dynamic_fps</source>
        <translation>Enable dynamic frame rate (FPS)</translation>
    </message>
    <message>
        <source>camera_enable_dynamic_key_frame_interval</source>
        <translation>Enable dynamic keyframe interval</translation>
    </message>
    <message>
        <source>camera_enable_fail_exceed_max_cam</source>
        <translation>The camera cannot be enabled: the server already runs the most cameras it can.</translation>
    </message>
    <message>
        <source>camera_enable_low_bandwidth_profile</source>
        <translation>Low bandwidth profile</translation>
    </message>
    <message>
        <source>camera_enable_third_stream_profile</source>
        <translation>Third stream profile</translation>
    </message>
    <message>
        <source>camera_enable_tunneling</source>
        <translation>Tunneling</translation>
    </message>
    <message>
        <source>camera_event_recording</source>
        <translation>Recording</translation>
    </message>
    <message>
        <source>camera_field_of_view</source>
        <translation>Field of view</translation>
    </message>
    <message>
        <source>camera_firmware_changed_alert</source>
        <translation>Changing firmware version will reset all camera settings to default, and close related services.</translation>
    </message>
    <message>
        <source>camera_fix_camera</source>
        <translation>Fix camera</translation>
    </message>
    <message>
        <source>camera_fixed</source>
        <translation>Fixed</translation>
    </message>
    <message>
        <source>camera_floor_mount</source>
        <translation>Floor mount</translation>
    </message>
    <message>
        <source>camera_folder_name_repetition</source>
        <translation>Folder name repetition</translation>
    </message>
    <message>
        <source>camera_gov_length</source>
        <translation>GOV length</translation>
    </message>
    <message>
        <source>camera_group</source>
        <translation>Group</translation>
    </message>
    <message>
        <source>camera_group_all_groups</source>
        <translation>All Groups</translation>
    </message>
    <message>
        <source>camera_group_camera_group_add_camera</source>
        <translation>Add camera</translation>
    </message>
    <message>
        <source>camera_group_camera_group_alert_num_limit</source>
        <translation>Number limit</translation>
    </message>
    <message>
        <source>camera_group_camera_group_cameras</source>
        <translation>Included Cameras</translation>
    </message>
    <message>
        <source>camera_group_camera_group_confirm_delete</source>
        <translation>Are you sure to delete the selected camera group(s)?</translation>
    </message>
    <message>
        <source>camera_group_camera_group_edit_dlg_title</source>
        <translation>Camera Group</translation>
    </message>
    <message>
        <source>camera_group_camera_group_empty_message</source>
        <translation>Empty message</translation>
    </message>
    <message>
        <source>camera_group_camera_group_filter_result_count</source>
        <translation>{0} search results</translation>
    </message>
    <message>
        <source>camera_group_camera_group_remove_camera</source>
        <translation>Remove</translation>
    </message>
    <message>
        <source>camera_group_cp_ddtext</source>
        <translation>Copy {0} camera(s) to this group</translation>
    </message>
    <message>
        <source>camera_group_group_list</source>
        <translation>Group group list</translation>
    </message>
    <message>
        <source>camera_group_mvcp_ddtext</source>
        <translation>Move or copy {0} camera(s) to this group</translation>
    </message>
    <message>
        <source>camera_group_no_camera_group_tip</source>
        <translation>Group no camera group</translation>
    </message>
    <message>
        <source>camera_group_rm_ddtext</source>
        <translation>Remove {0} camera(s) from this group</translation>
    </message>
    <message>
        <source>camera_hardware_installation</source>
        <translation>Hardware installation</translation>
    </message>
    <message>
        <source>camera_image_move</source>
        <translation>Image move</translation>
    </message>
    <message>
        <source>camera_init_pos</source>
        <translation>Initial position</translation>
    </message>
    <message>
        <source>camera_intercom_acs_log</source>
        <translation>Intercom Access Log</translation>
    </message>
    <message>
        <source>camera_intercom_camera</source>
        <translation>Intercom camera</translation>
    </message>
    <message>
        <source>camera_intercom_connected_wires</source>
        <translation>Intercom connected wires</translation>
    </message>
    <message>
        <source>camera_intercom_door_access</source>
        <translation>Intercom door access</translation>
    </message>
    <message>
        <source>camera_intercom_door_lock</source>
        <translation>Intercom door lock</translation>
    </message>
    <message>
        <source>camera_intercom_doorbell</source>
        <translation>Doorbell</translation>
    </message>
    <message>
        <source>camera_intercom_evt_door_lock</source>
        <translation>Intercom event door lock</translation>
    </message>
    <message>
        <source>camera_intercom_evt_door_unlock</source>
        <translation>Intercom event door unlock</translation>
    </message>
    <message>
        <source>camera_intercom_rex_button</source>
        <translation>Intercom REX button</translation>
    </message>
    <message>
        <source>camera_invalid_camera_name</source>
        <translation>Invalid camera name</translation>
    </message>
    <message>
        <source>camera_invalid_folder_name</source>
        <translation>Invalid entry for folder name.</translation>
    </message>
    <message>
        <source>camera_invalid_frame_rate</source>
        <translation>The frame rate is not valid.</translation>
    </message>
    <message>
        <source>camera_invalid_host_name</source>
        <translation>Invalid host name</translation>
    </message>
    <message>
        <source>camera_invalid_port</source>
        <translation>The port is not valid.</translation>
    </message>
    <message>
        <source>camera_invalid_prefix_name</source>
        <translation>Invalid prefix name</translation>
    </message>
    <message>
        <source>camera_invalid_rotation_date</source>
        <translation>The rotation date is not valid.</translation>
    </message>
    <message>
        <source>camera_invalid_rotation_size</source>
        <translation>Invalid entry for archive rotation size.</translation>
    </message>
    <message>
        <source>camera_invalid_sensitivity</source>
        <translation>The sensitivity is not valid.</translation>
    </message>
    <message>
        <source>camera_invalid_source_path</source>
        <translation>The source path is not valid.</translation>
    </message>
    <message>
        <source>camera_invalid_value</source>
        <translation>The value is not valid.</translation>
    </message>
    <message>
        <source>camera_io_port</source>
        <translation>I/O Port</translation>
    </message>
    <message>
        <source>camera_iomodule_all_ports</source>
        <translation>All Ports</translation>
    </message>
    <message>
        <source>camera_iomodule_enable_external_di</source>
        <translation>Enable external digital input with I/O module</translation>
    </message>
    <message>
        <source>camera_iomodule_external_di</source>
        <translation>I/O module external digital input</translation>
    </message>
    <message>
        <source>camera_iomodule_external_di_header</source>
        <translation>External Digital Input</translation>
    </message>
    <message>
        <source>camera_iomodule_ports</source>
        <translation>Ports</translation>
    </message>
    <message>
        <source>camera_iomodule_select_tip</source>
        <translation>Only the I/O module on the same server with this camera can be selected.</translation>
    </message>
    <message>
        <source>camera_ip_camera</source>
        <translation>IP Camera</translation>
    </message>
    <message>
        <source>camera_keep_alive_method</source>
        <translation>Keep-Alive method</translation>
    </message>
    <message>
        <source>camera_keep_alive_off</source>
        <translation>Off</translation>
    </message>
    <message>
        <source>camera_keep_manual_rec</source>
        <translation>No, please continue to run manual recording</translation>
    </message>
    <message>
        <source>camera_keep_original_camera_settings</source>
        <translation>Keep original camera settings</translation>
    </message>
    <message>
        <source>camera_keep_original_camera_settings_hint</source>
        <translation>Keep original camera settings</translation>
    </message>
    <message>
        <source>camera_led</source>
        <translation>LED</translation>
    </message>
    <message>
        <source>camera_limit_to</source>
        <translation>Limit to</translation>
    </message>
    <message>
        <source>camera_list</source>
        <translation>List</translation>
    </message>
    <message>
        <source>camera_live_view_alert_clip</source>
        <translation>Live View Alert Clip</translation>
    </message>
    <message>
        <source>camera_liveview_manual_rec_executing_desc</source>
        <translation>Manual recording has been enabled on one or more cameras. Do you want to stop manual recording for all cameras?</translation>
    </message>
    <message>
        <source>camera_liveview_setting</source>
        <translation>Live view settings</translation>
    </message>
    <message>
        <source>camera_liveview_setting_header</source>
        <translation>Live View Settings</translation>
    </message>
    <message>
        <source>camera_liveview_source</source>
        <translation>Source</translation>
    </message>
    <message>
        <source>camera_liveview_source_camera</source>
        <translation>From camera</translation>
    </message>
    <message>
        <source>camera_liveview_source_info</source>
        <translation>To set the camera as the live-view source, you must set the port forwarding first to watch live view via Internet. Selecting this option will increase the number of camera streaming connections. Watching live-view channels from multiple devices may cause disconnection or black screen resulted from insufficient capability of your camera.</translation>
    </message>
    <message>
        <source>camera_liveview_source_mobile_info</source>
        <translation>This option is available for iOS devices only. For Android devices, only Tarnwatch can be set as the live-view source.</translation>
    </message>
    <message>
        <source>camera_liveview_source_tarnwatch</source>
        <translation>From Tarnwatch</translation>
    </message>
    <message>
        <source>camera_liveview_stream</source>
        <translation>Stream</translation>
    </message>
    <message>
        <source>camera_low_bandwidth_profile</source>
        <translation>Low bandwidth profile</translation>
    </message>
    <message>
        <source>camera_low_bandwidth_profile_info</source>
        <translation>Low bandwidth profile information</translation>
    </message>
    <message>
        <source>camera_manual_rec_executing</source>
        <translation>Manual Recording Running</translation>
    </message>
    <message>
        <source>camera_max_disk_size</source>
        <translation>The number you entered exceeds the available space of {0} GB.</translation>
    </message>
    <message>
        <source>camera_maximum_bitrate</source>
        <translation>Maximum bitrate</translation>
    </message>
    <message>
        <source>camera_migrate_del_desc_files</source>
        <translation>Migrate delete description files</translation>
    </message>
    <message>
        <source>camera_migrate_del_recording_desc</source>
        <translation>All recordings related to the migrated camera(s) will be permanently removed. This action is not reversible.</translation>
    </message>
    <message>
        <source>camera_migrate_desc_files</source>
        <translation>Migrate description files</translation>
    </message>
    <message>
        <source>camera_migrate_rec_storage_removed_desc</source>
        <translation>Migrate recording storage removed</translation>
    </message>
    <message>
        <source>camera_migrate_recording_desc</source>
        <translation>All recordings will be moved to the server where the migrated camera(s) reside. Migration time will vary, depending on the size of your recordings.</translation>
    </message>
    <message>
        <source>camera_migrate_reserve_desc_files</source>
        <translation>Migrate reserve description files</translation>
    </message>
    <message>
        <source>camera_migrate_reserve_recording_desc</source>
        <translation>All recordings related to the migrated camera(s) will remain on this server.</translation>
    </message>
    <message>
        <source>camera_migrate_to_origin_server</source>
        <translation>Some cameras already exist on the destination server. Do you want to continue?</translation>
    </message>
    <message>
        <source>camera_migrating</source>
        <translation>Migrating</translation>
    </message>
    <message>
        <source>camera_migration_all_camera_added</source>
        <translation>Migration all camera added</translation>
    </message>
    <message>
        <source>camera_migration_camera_added</source>
        <translation>Migration camera added</translation>
    </message>
    <message>
        <source>camera_migration_confirm_delete</source>
        <translation>Are you sure you want to delete the selected migration(s)?</translation>
    </message>
    <message>
        <source>camera_migration_description</source>
        <translation>Migration description</translation>
    </message>
    <message>
        <source>camera_migration_failed</source>
        <translation>Failed</translation>
    </message>
    <message>
        <source>camera_migration_failed_rb_version_diff</source>
        <translation>The versions of Rigbook on these two servers are not consistent.</translation>
    </message>
    <message>
        <source>camera_minimum_duration</source>
        <translation>Minimum duration</translation>
    </message>
    <message>
        <source>camera_mnt_conflict_enable</source>
        <translation>Mount conflict enable</translation>
    </message>
    <message>
        <source>camera_mnt_conflict_multi_enable</source>
        <translation>There are some mount type conflicts among these cameras. Please make the mount types consistent before enabling these cameras.</translation>
    </message>
    <message>
        <source>camera_mobile_liveview_stream</source>
        <translation>Mobile live view stream</translation>
    </message>
    <message>
        <source>camera_model_changed_alert</source>
        <translation>Changing the camera model will reset all camera settings to default, and close related services.</translation>
    </message>
    <message>
        <source>camera_motion</source>
        <translation>Motion</translation>
    </message>
    <message>
        <source>camera_motion_area_add</source>
        <translation>Motion area add</translation>
    </message>
    <message>
        <source>camera_motion_area_max_reached</source>
        <translation>Motion area maximum reached</translation>
    </message>
    <message>
        <source>camera_motion_area_name_invalid</source>
        <translation>Motion area name invalid</translation>
    </message>
    <message>
        <source>camera_motion_detection</source>
        <translation>Motion Detection</translation>
    </message>
    <message>
        <source>camera_motion_detection_by</source>
        <translation>Motion detection by</translation>
    </message>
    <message>
        <source>camera_motion_param_range</source>
        <translation>Motion parameter range</translation>
    </message>
    <message>
        <source>camera_mount_type</source>
        <translation>Mount Type</translation>
    </message>
    <message>
        <source>camera_multi_lens_camera</source>
        <translation>Multi lens camera</translation>
    </message>
    <message>
        <source>camera_multi_stream_setting</source>
        <translation>Multi stream setting</translation>
    </message>
    <message>
        <source>camera_next_step</source>
        <translation>Next step</translation>
    </message>
    <message>
        <source>camera_no_attribute_available</source>
        <translation>No attribute available.</translation>
    </message>
    <message>
        <source>camera_no_cam_found</source>
        <translation>No cameras were found</translation>
    </message>
    <message>
        <source>camera_no_cam_selected</source>
        <translation>Please select at least 1 camera.</translation>
    </message>
    <message>
        <source>camera_no_camera</source>
        <translation>No camera</translation>
    </message>
    <message>
        <source>camera_no_camera_item_tip</source>
        <translation>Please {0}add{1} cameras to safeguard your environment with Tarnwatch.</translation>
    </message>
    <message>
        <source>camera_no_enable_camera</source>
        <translation>No enable camera</translation>
    </message>
    <message>
        <source>camera_no_migrate_tip</source>
        <translation>Please {0}add{1} migration tasks to migrate camera settings and video recordings to another server.</translation>
    </message>
    <message>
        <source>camera_note_support_mp4_file</source>
        <translation>Note support MP4 file</translation>
    </message>
    <message>
        <source>camera_note_support_streaming_http_format</source>
        <translation>Note support streaming HTTP format</translation>
    </message>
    <message>
        <source>camera_note_support_streaming_rtsp_format</source>
        <translation>Note support streaming RTSP format</translation>
    </message>
    <message>
        <source>camera_occupied_size</source>
        <translation>Storage Used</translation>
    </message>
    <message>
        <source>camera_off</source>
        <translation>Off</translation>
    </message>
    <message>
        <source>camera_on</source>
        <translation>On</translation>
    </message>
    <message>
        <source>camera_other_recording_type</source>
        <translation>Other recording type</translation>
    </message>
    <message>
        <source>camera_other_recording_type_header</source>
        <translation>Other Recording Settings</translation>
    </message>
    <message>
        <source>camera_panoramic_camera</source>
        <translation>Panoramic camera</translation>
    </message>
    <message>
        <source>camera_pir</source>
        <translation>PIR</translation>
    </message>
    <message>
        <source>camera_preview_manual_rec_executing_desc</source>
        <translation>Manual recording has been enabled on this camera. Do you want to stop manual recording?</translation>
    </message>
    <message>
        <source>camera_previous_step</source>
        <translation>Previous step</translation>
    </message>
    <message>
        <source>camera_profile</source>
        <translation>Profile</translation>
    </message>
    <message>
        <source>camera_profile_balanced</source>
        <translation>Balanced</translation>
    </message>
    <message>
        <source>camera_profile_high_quality</source>
        <translation>High quality</translation>
    </message>
    <message>
        <source>camera_profile_low_bandwidth</source>
        <translation>Low bandwidth</translation>
    </message>
    <message>
        <source>camera_ptz_camera</source>
        <translation>PTZ camera</translation>
    </message>
    <message>
        <source>camera_record_schedule</source>
        <translation>Record schedule</translation>
    </message>
    <message>
        <source>camera_recording</source>
        <translation>Recording</translation>
    </message>
    <message>
        <source>camera_recording_share</source>
        <translation>Recording share</translation>
    </message>
    <message>
        <source>camera_recording_storage</source>
        <translation>Recording storage</translation>
    </message>
    <message>
        <source>camera_recording_storage_header</source>
        <translation>Recording storage</translation>
    </message>
    <message>
        <source>camera_recording_stream</source>
        <translation>Recording stream</translation>
    </message>
    <message>
        <source>camera_recording_volume</source>
        <translation>Volume</translation>
    </message>
    <message>
        <source>camera_redudant_camera_name</source>
        <translation>Redundant camera name</translation>
    </message>
    <message>
        <source>camera_removable_lens</source>
        <translation>Removable lens</translation>
    </message>
    <message>
        <source>camera_rex_pressed_desc</source>
        <translation>REX pressed</translation>
    </message>
    <message>
        <source>camera_rotate_condition_remove</source>
        <translation>remove old archives</translation>
    </message>
    <message>
        <source>camera_rotate_condition_stop</source>
        <translation>stop recording</translation>
    </message>
    <message>
        <source>camera_rotation</source>
        <translation>Rotation</translation>
    </message>
    <message>
        <source>camera_rotation_condition</source>
        <translation>When space or time limit is reached</translation>
    </message>
    <message>
        <source>camera_rotation_option</source>
        <translation>Rotation option</translation>
    </message>
    <message>
        <source>camera_rotation_option_header</source>
        <translation>Archive Rotation Settings</translation>
    </message>
    <message>
        <source>camera_rotation_option_rotate</source>
        <translation>Rotation option rotate</translation>
    </message>
    <message>
        <source>camera_rotation_option_stop</source>
        <translation>Rotation option stop</translation>
    </message>
    <message>
        <source>camera_rtsp_rtp_setting</source>
        <translation>RTSP &amp; RTP Setting</translation>
    </message>
    <message>
        <source>camera_save_home_hint</source>
        <translation>Save home</translation>
    </message>
    <message>
        <source>camera_save_when_disable</source>
        <translation>Operation failed because the camera is disabled.</translation>
    </message>
    <message>
        <source>camera_save_when_disconnect</source>
        <translation>Operation failed because the camera is disconnected.</translation>
    </message>
    <message>
        <source>camera_schedule_recording_type</source>
        <translation>Schedule recording type</translation>
    </message>
    <message>
        <source>camera_schedule_recording_type_header</source>
        <translation>Schedule Recording Settings</translation>
    </message>
    <message>
        <source>camera_select_server_alert</source>
        <translation>Please select a server.</translation>
    </message>
    <message>
        <source>camera_select_server_title</source>
        <translation>Select a server</translation>
    </message>
    <message>
        <source>camera_server_disconn_suggestion</source>
        <translation>Failed to connect to the server of this camera. Please check the connection between your host and recording servers.</translation>
    </message>
    <message>
        <source>camera_share_location</source>
        <translation>Recordings are located in {0}</translation>
    </message>
    <message>
        <source>camera_single_view</source>
        <translation>Single view</translation>
    </message>
    <message>
        <source>camera_single_view_hint</source>
        <translation>Single view</translation>
    </message>
    <message>
        <source>camera_smart</source>
        <translation>Smart</translation>
    </message>
    <message>
        <source>camera_smart_stream</source>
        <translation>Smart stream</translation>
    </message>
    <message>
        <source>camera_source_path</source>
        <translation>Source path</translation>
    </message>
    <message>
        <source>camera_source_type</source>
        <translation>Source type</translation>
    </message>
    <message>
        <source>camera_speed</source>
        <translation>Speed</translation>
    </message>
    <message>
        <source>camera_start_trigger</source>
        <translation>Activate Output</translation>
    </message>
    <message>
        <source>camera_stm_info_fps</source>
        <translation>FPS</translation>
    </message>
    <message>
        <source>camera_stm_type_liveview</source>
        <translation>Live view</translation>
    </message>
    <message>
        <source>camera_stm_type_mobile</source>
        <translation>Mobile</translation>
    </message>
    <message>
        <source>camera_stm_type_recording</source>
        <translation>Stream type recording</translation>
    </message>
    <message>
        <source>camera_stop_manual_rec</source>
        <translation>Yes, I want to stop manual recording</translation>
    </message>
    <message>
        <source>camera_stop_manual_record</source>
        <translation>Stop recording</translation>
    </message>
    <message>
        <source>camera_storage</source>
        <translation>Storage</translation>
    </message>
    <message>
        <source>camera_stream_allocation</source>
        <translation>Stream Profile</translation>
    </message>
    <message>
        <source>camera_stream_no</source>
        <translation>Stream {0}</translation>
    </message>
    <message>
        <source>camera_stream_profile</source>
        <translation>Stream setting</translation>
    </message>
    <message>
        <source>camera_stream_profile_cmb_hint</source>
        <translation>The supported number of concurrent streams depends on the camera's capability. If the number of concurrent streams surpasses the camera's capability, the camera may fail to establish a connection.</translation>
    </message>
    <message>
        <source>camera_stream_profile_header</source>
        <translation>Stream Profile</translation>
    </message>
    <message>
        <source>camera_stream_profile_info</source>
        <translation>You can set up stream quality for individual profiles, and then allocate the stream profiles according to environments.</translation>
    </message>
    <message>
        <source>camera_stream_profile_setting</source>
        <translation>Stream profile setting</translation>
    </message>
    <message>
        <source>camera_streaming</source>
        <translation>Streaming</translation>
    </message>
    <message>
        <source>camera_supported_acap_hint</source>
        <translation>Supported ACAP</translation>
    </message>
    <message>
        <source>camera_switch_profile</source>
        <translation>Switch profile</translation>
    </message>
    <message>
        <source>camera_sync_time_info</source>
        <translation>The time synchronization function may fail to work normally for certain cameras when the time is considerably deviated from the NTP server. You can try to enable this option to periodically sync the time to avoid a large deviation.</translation>
    </message>
    <message>
        <source>camera_synchronize_time_periodically</source>
        <translation>Force synchronize every</translation>
    </message>
    <message>
        <source>camera_test_file</source>
        <translation>Test file</translation>
    </message>
    <message>
        <source>camera_third_stream_profile</source>
        <translation>Third stream profile</translation>
    </message>
    <message>
        <source>camera_third_stream_profile_info</source>
        <translation>Third stream profile information</translation>
    </message>
    <message>
        <source>camera_transport_protocol</source>
        <translation>Transport protocol</translation>
    </message>
    <message>
        <source>camera_truncate_recording_time</source>
        <translation>Truncate video every (minutes)</translation>
    </message>
    <message>
        <source>camera_tunnel</source>
        <translation>Tunnel</translation>
    </message>
    <message>
        <source>camera_tv_standard</source>
        <translation>TV standard</translation>
    </message>
    <message>
        <source>camera_tv_standard_info</source>
        <translation>Choose a TV system standard which fits your camera model. Different standards will have different resolution and frame rate (FPS).</translation>
    </message>
    <message>
        <source>camera_two_way_audio</source>
        <translation>Two Way Audio</translation>
    </message>
    <message>
        <source>camera_unrecognized_suggestion</source>
        <translation>It is suggested to delete this unrecognized device.</translation>
    </message>
    <message>
        <source>camera_unrecognized_tip</source>
        <translation>The recording storage folder is unrecognized by Tarnwatch. You can remove it by deleting the camera.</translation>
    </message>
    <message>
        <source>camera_unsupport_video_format</source>
        <translation>Unsupported video format</translation>
    </message>
    <message>
        <source>camera_update_now</source>
        <translation>Sync Now</translation>
    </message>
    <message>
        <source>camera_upgrade_rb</source>
        <translation>The versions of Rigbook on the CMS host and the recording server are not consistent. If you want to use this camera on this server, please update Rigbook or Tarnwatch.</translation>
    </message>
    <message>
        <source>camera_usage_cpu</source>
        <translation>CPU</translation>
    </message>
    <message>
        <source>camera_use_onvif_port_hint</source>
        <translation>Use ONVIF port</translation>
    </message>
    <message>
        <source>camera_user_define_file</source>
        <translation>User define file</translation>
    </message>
    <message>
        <source>camera_vbr</source>
        <translation>Variable</translation>
    </message>
    <message>
        <source>camera_video_server</source>
        <translation>Video Server</translation>
    </message>
    <message>
        <source>camera_video_server_lower_case</source>
        <translation>Video server</translation>
    </message>
    <message>
        <source>camera_video_source</source>
        <translation>Video source</translation>
    </message>
    <message>
        <source>camera_volume_evaluate</source>
        <translation>Estimate Required Space</translation>
    </message>
    <message>
        <source>camera_volume_usage</source>
        <translation>Space usage per day</translation>
    </message>
    <message>
        <source>camera_volume_warning</source>
        <translation>The estimation may take some time. Are you sure you want to continue?</translation>
    </message>
    <message>
        <source>camera_wall_mount</source>
        <translation>Wall mount</translation>
    </message>
    <message>
        <source>camera_when_event_detected</source>
        <translation>Event detection</translation>
    </message>
    <message>
        <source>camera_wiper</source>
        <translation>Wiper</translation>
    </message>
    <message>
        <source>common_conn_test_err_host</source>
        <translation>Connection test error host</translation>
    </message>
    <message>
        <source>common_conn_test_err_http</source>
        <translation>Connection test error HTTP</translation>
    </message>
    <message>
        <source>common_conn_test_err_model</source>
        <translation>Connection test error model</translation>
    </message>
    <message>
        <source>common_conn_test_error</source>
        <translation>The connection test failed.</translation>
    </message>
    <message>
        <source>common_description</source>
        <translation>Description</translation>
    </message>
    <message>
        <source>common_dev_fail_desc</source>
        <translation>Device fail</translation>
    </message>
    <message>
        <source>common_device</source>
        <translation>Device</translation>
    </message>
    <message>
        <source>common_displayname</source>
        <translation>Tarnwatch</translation>
    </message>
    <message>
        <source>common_error_bad_broadcast_ip</source>
        <translation>The IP address you entered is invalid because it is a broadcast address.</translation>
    </message>
    <message>
        <source>common_error_contact_support</source>
        <translation>An error occurred. Please contact technical support.</translation>
    </message>
    <message>
        <source>common_error_notmatch</source>
        <translation>The IP address and the default gateway belong to two different subnets.</translation>
    </message>
    <message>
        <source>common_error_system</source>
        <translation>The operation failed.</translation>
    </message>
    <message>
        <source>common_fast</source>
        <translation>Fast</translation>
    </message>
    <message>
        <source>common_general_settings</source>
        <translation>General settings</translation>
    </message>
    <message>
        <source>common_login</source>
        <translation>Login</translation>
    </message>
    <message>
        <source>common_modern_compatibility_unsupport</source>
        <translation>Not supported in modern compatibility mode</translation>
    </message>
    <message>
        <source>common_run</source>
        <translation>Run</translation>
    </message>
    <message>
        <source>common_running</source>
        <translation>Running</translation>
    </message>
    <message>
        <source>common_show_desktop</source>
        <translation>Show desktop</translation>
    </message>
    <message>
        <source>common_slow</source>
        <translation>Slow</translation>
    </message>
    <message>
        <source>common_stop</source>
        <translation>Stop</translation>
    </message>
    <message>
        <source>common_stopped</source>
        <translation>Stopped</translation>
    </message>
    <message>
        <source>common_time_out</source>
        <translation>Timed out</translation>
    </message>
    <message>
        <source>common_time_second</source>
        <translation>{0} second</translation>
    </message>
    <message>
        <source>common_time_seconds</source>
        <translation>{0} seconds</translation>
    </message>
    <message>
        <source>common_today</source>
        <translation>Today</translation>
    </message>
    <message>
        <source>common_unit_second</source>
        <translation>second</translation>
    </message>
    <message>
        <source>common_unit_seconds</source>
        <translation>seconds</translation>
    </message>
    <message>
        <source>common_yesterday</source>
        <translation>Yesterday</translation>
    </message>
    <message>
        <source>desktop_add_desktop_shortcut</source>
        <translation>Create desktop shortcut</translation>
    </message>
    <message>
        <source>desktop_add_to_desktop</source>
        <translation>Add to desktop</translation>
    </message>
    <message>
        <source>desktop_add_widget_to_desktop</source>
        <translation>Add widget to desktop</translation>
    </message>
    <message>
        <source>desktop_app_cnt_limit</source>
        <translation>Number of launched applications reached the limit.</translation>
    </message>
    <message>
        <source>desktop_confirm_unload</source>
        <translation>Are you sure you want to leave this page?</translation>
    </message>
    <message>
        <source>desktop_expend_alert_panel</source>
        <translation>Expand the alert panel</translation>
    </message>
    <message>
        <source>desktop_expose_window</source>
        <translation>Expose window</translation>
    </message>
    <message>
        <source>desktop_mainmenu</source>
        <translation>Main Menu</translation>
    </message>
    <message>
        <source>desktop_maximize</source>
        <translation>Maximize</translation>
    </message>
    <message>
        <source>desktop_minimize</source>
        <translation>Minimize</translation>
    </message>
    <message>
        <source>desktop_msg_shortcut_not_exist</source>
        <translation>The item this shortcut refers to no longer exists.</translation>
    </message>
    <message>
        <source>desktop_no_shortcut_privilege</source>
        <translation>You have insufficient privileges to launch this shortcut. Please contact the administrator.</translation>
    </message>
    <message>
        <source>desktop_open_in_new_window</source>
        <translation>Open in new window</translation>
    </message>
    <message>
        <source>desktop_remove_shortcut</source>
        <translation>Remove shortcut</translation>
    </message>
    <message>
        <source>desktop_restore</source>
        <translation>Restore</translation>
    </message>
    <message>
        <source>desktop_shortcut_zone_instruction</source>
        <translation>Shortcut zone instruction</translation>
    </message>
    <message>
        <source>desktop_show_desktop</source>
        <translation>Show desktop</translation>
    </message>
    <message>
        <source>desktop_taskbar_pin</source>
        <translation>Pin to taskbar</translation>
    </message>
    <message>
        <source>desktop_taskbar_unpin</source>
        <translation>Unpin from taskbar</translation>
    </message>
    <message>
        <source>desktop_upgrade_firefox_browser</source>
        <translation>Upgrade Firefox browser</translation>
    </message>
    <message>
        <source>desktop_upgrade_ie_browser</source>
        <translation>Upgrade IE browser</translation>
    </message>
    <message>
        <source>desktop_user_app</source>
        <translation>Applications</translation>
    </message>
    <message>
        <source>rigbook_addons_description</source>
        <translation>Add-ons description</translation>
    </message>
    <message>
        <source>rigbook_auto_check_and_download</source>
        <translation>Auto check and download</translation>
    </message>
    <message>
        <source>rigbook_btn_manual_update</source>
        <translation>Manual update</translation>
    </message>
    <message>
        <source>rigbook_confirm_restore</source>
        <translation>Restoring Rigbook to default will lessen camera compatibility, and Tarnwatch will be restarted. Are you sure you want to continue?</translation>
    </message>
    <message>
        <source>rigbook_confirm_settings</source>
        <translation>Confirm settings</translation>
    </message>
    <message>
        <source>rigbook_rigbook</source>
        <translation>Rigbook</translation>
    </message>
    <message>
        <source>rigbook_rigbook_full_name</source>
        <translation>Rigbook full name</translation>
    </message>
    <message>
        <source>rigbook_download_add_ons_tarnwatch_rigbook</source>
        <translation>Download add ons Tarnwatch Rigbook</translation>
    </message>
    <message>
        <source>rigbook_rb_maintainer</source>
        <translation>Developer</translation>
    </message>
    <message>
        <source>rigbook_rb_support_list</source>
        <translation>Rigbook support list</translation>
    </message>
    <message>
        <source>rigbook_rb_upgrade_desc</source>
        <translation>Rigbook</translation>
    </message>
    <message>
        <source>rigbook_rb_upgrade_note</source>
        <translation>Rigbook upgrade</translation>
    </message>
    <message>
        <source>rigbook_field_status</source>
        <translation>Field status</translation>
    </message>
    <message>
        <source>rigbook_forbid_downgrade</source>
        <translation>Forbid downgrade</translation>
    </message>
    <message>
        <source>rigbook_intro_rb</source>
        <translation>Intro Rigbook</translation>
    </message>
    <message>
        <source>rigbook_invalid_file</source>
        <translation>Invalid file</translation>
    </message>
    <message>
        <source>rigbook_item</source>
        <translation>Item</translation>
    </message>
    <message>
        <source>rigbook_plat_not_support</source>
        <translation>This Rigbook is not supported on the platform of {0}.</translation>
    </message>
    <message>
        <source>rigbook_ready_update</source>
        <translation>This wizard will apply the following settings and start updating Rigbook.</translation>
    </message>
    <message>
        <source>rigbook_release_date</source>
        <translation>Release date</translation>
    </message>
    <message>
        <source>rigbook_restore_default</source>
        <translation>Restore default</translation>
    </message>
    <message>
        <source>rigbook_restore_rb_title</source>
        <translation>Restore Rigbook</translation>
    </message>
    <message>
        <source>rigbook_restoring_default</source>
        <translation>Restoring to default...</translation>
    </message>
    <message>
        <source>rigbook_sel_file</source>
        <translation>Please select a file.</translation>
    </message>
    <message>
        <source>rigbook_tq_ver_too_old</source>
        <translation>This Rigbook requires Tarnwatch version {0} or onward.</translation>
    </message>
    <message>
        <source>rigbook_status_check_new_rb</source>
        <translation>Status check new Rigbook</translation>
    </message>
    <message>
        <source>rigbook_status_check_new_rb_err</source>
        <translation>Connection failed. Please check your Internet connection.</translation>
    </message>
    <message>
        <source>rigbook_status_rb_download_err</source>
        <translation>Status Rigbook download error</translation>
    </message>
    <message>
        <source>rigbook_status_rb_downloading</source>
        <translation>Downloading...</translation>
    </message>
    <message>
        <source>rigbook_status_rb_upgrading</source>
        <translation>Status Rigbook upgrading</translation>
    </message>
    <message>
        <source>rigbook_status_new_rb_available</source>
        <translation>Status new Rigbook available</translation>
    </message>
    <message>
        <source>rigbook_status_no_new_rb</source>
        <translation>Status no new Rigbook</translation>
    </message>
    <message>
        <source>rigbook_status_ready_to_upgrade</source>
        <translation>Status ready to upgrade</translation>
    </message>
    <message>
        <source>rigbook_update_btn_download</source>
        <translation>Update button download</translation>
    </message>
    <message>
        <source>rigbook_update_btn_retry</source>
        <translation>Try Again</translation>
    </message>
    <message>
        <source>rigbook_update_btn_upgrade</source>
        <translation>Update button upgrade</translation>
    </message>
    <message>
        <source>rigbook_update_rb_title</source>
        <translation>Update Rigbook</translation>
    </message>
    <message>
        <source>rigbook_update_rb_whats_new</source>
        <translation>What's New</translation>
    </message>
    <message>
        <source>rigbook_updating</source>
        <translation>Updating...</translation>
    </message>
    <message>
        <source>rigbook_upload_rb</source>
        <translation>Choose a file to upload</translation>
    </message>
    <message>
        <source>rigbook_value</source>
        <translation>Value</translation>
    </message>
    <message>
        <source>rigbook_warring_restart</source>
        <translation>The server needs to restart to apply the change.</translation>
    </message>
    <message>
        <source>digital_output_alert_current_state_unsupport</source>
        <translation>This device does not report the current state of its outputs.</translation>
    </message>
    <message>
        <source>digital_output_current_state</source>
        <translation>Current state</translation>
    </message>
    <message>
        <source>digital_output_digital_output</source>
        <translation>Digital Output</translation>
    </message>
    <message>
        <source>digital_output_grounded_circuit</source>
        <translation>Grounded circuit</translation>
    </message>
    <message>
        <source>digital_output_keep_camera_setting</source>
        <translation>Keep camera setting</translation>
    </message>
    <message>
        <source>digital_output_normal_state</source>
        <translation>Normal state</translation>
    </message>
    <message>
        <source>digital_output_open_circuit</source>
        <translation>Open circuit</translation>
    </message>
    <message>
        <source>digital_output_relay</source>
        <translation>Relay</translation>
    </message>
    <message>
        <source>digital_output_unknown_state</source>
        <translation>Unknown</translation>
    </message>
    <message>
        <source>disk_info_disk_smart_status_degraded</source>
        <translation>Disk smart status degraded</translation>
    </message>
    <message>
        <source>download_download_error_share_not_found</source>
        <translation>Error share not found</translation>
    </message>
    <message>
        <source>edge_storage_apply_sch</source>
        <translation>Apply schedule</translation>
    </message>
    <message>
        <source>edge_storage_bat_title</source>
        <translation>Batch</translation>
    </message>
    <message>
        <source>edge_storage_bat_wizard_sel_cam</source>
        <translation>Batch wizard select camera</translation>
    </message>
    <message>
        <source>edge_storage_bat_wizard_setting</source>
        <translation>Batch wizard setting</translation>
    </message>
    <message>
        <source>edge_storage_cam_download</source>
        <translation>Download recordings from camera storage</translation>
    </message>
    <message>
        <source>edge_storage_cam_enable_setting</source>
        <translation>Enable edge recording to record and store videos to the camera storage</translation>
    </message>
    <message>
        <source>edge_storage_check_storage_space</source>
        <translation>Check Camera Storage</translation>
    </message>
    <message>
        <source>edge_storage_check_storage_status</source>
        <translation>Check storage status</translation>
    </message>
    <message>
        <source>edge_storage_daily</source>
        <translation>Daily</translation>
    </message>
    <message>
        <source>edge_storage_days</source>
        <translation>Days</translation>
    </message>
    <message>
        <source>edge_storage_download</source>
        <translation>Download</translation>
    </message>
    <message>
        <source>edge_storage_download_elapse</source>
        <translation>Download elapse</translation>
    </message>
    <message>
        <source>edge_storage_download_list</source>
        <translation>Download List</translation>
    </message>
    <message>
        <source>edge_storage_download_now</source>
        <translation>Download now</translation>
    </message>
    <message>
        <source>edge_storage_download_sch</source>
        <translation>Download schedule</translation>
    </message>
    <message>
        <source>edge_storage_download_sch_tip</source>
        <translation>Download schedule</translation>
    </message>
    <message>
        <source>edge_storage_download_size</source>
        <translation>Download size</translation>
    </message>
    <message>
        <source>edge_storage_download_tip</source>
        <translation>Download</translation>
    </message>
    <message>
        <source>edge_storage_edge_recording</source>
        <translation>Edge recording</translation>
    </message>
    <message>
        <source>edge_storage_edge_recording_header</source>
        <translation>Edge Recording</translation>
    </message>
    <message>
        <source>edge_storage_edge_storage</source>
        <translation>Edge Storage</translation>
    </message>
    <message>
        <source>edge_storage_enable_setting</source>
        <translation>Enable setting</translation>
    </message>
    <message>
        <source>edge_storage_format_busy</source>
        <translation>Failed to format the SD card because the device does not exist or is busy.</translation>
    </message>
    <message>
        <source>edge_storage_format_camera_storage</source>
        <translation>Format Camera Storage</translation>
    </message>
    <message>
        <source>edge_storage_format_fail</source>
        <translation>Format Unsuccessful</translation>
    </message>
    <message>
        <source>edge_storage_format_successfully</source>
        <translation>Format Successful</translation>
    </message>
    <message>
        <source>edge_storage_format_warning_message</source>
        <translation>Warning: Formatting camera storage will completely erase all its contents. Are you sure you want to continue?</translation>
    </message>
    <message>
        <source>edge_storage_formating</source>
        <translation>Formatting...</translation>
    </message>
    <message>
        <source>edge_storage_no_edge_record_tip</source>
        <translation>No edge record</translation>
    </message>
    <message>
        <source>edge_storage_rec_on_edge</source>
        <translation>Recording on edge</translation>
    </message>
    <message>
        <source>edge_storage_rec_on_tq</source>
        <translation>Recording on Tarnwatch</translation>
    </message>
    <message>
        <source>edge_storage_recommended</source>
        <translation>Recommended</translation>
    </message>
    <message>
        <source>edge_storage_recording_location</source>
        <translation>Recording location</translation>
    </message>
    <message>
        <source>edge_storage_recording_sch_tip</source>
        <translation>Recording schedule</translation>
    </message>
    <message>
        <source>edge_storage_recording_schedule</source>
        <translation>Recording schedule</translation>
    </message>
    <message>
        <source>edge_storage_retrieve_do_nothing</source>
        <translation>Do not retrieve</translation>
    </message>
    <message>
        <source>edge_storage_retrieve_lost_rec</source>
        <translation>Retrieve when connection is restored</translation>
    </message>
    <message>
        <source>edge_storage_retrieve_on_sch</source>
        <translation>Retrieve on schedule</translation>
    </message>
    <message>
        <source>edge_storage_retrieve_recording</source>
        <translation>Video retrieval method</translation>
    </message>
    <message>
        <source>edge_storage_sd_card_no_card</source>
        <translation>No card</translation>
    </message>
    <message>
        <source>edge_storage_sd_card_ready</source>
        <translation>Card ready</translation>
    </message>
    <message>
        <source>edge_storage_set_fail</source>
        <translation>Set fail</translation>
    </message>
    <message>
        <source>edge_storage_set_sch_tip</source>
        <translation>Set schedule</translation>
    </message>
    <message>
        <source>edge_storage_status_all</source>
        <translation>Status all</translation>
    </message>
    <message>
        <source>edge_storage_task</source>
        <translation>Task</translation>
    </message>
    <message>
        <source>edge_storage_task_downloading</source>
        <translation>Downloading</translation>
    </message>
    <message>
        <source>edge_storage_task_failed</source>
        <translation>Failed</translation>
    </message>
    <message>
        <source>edge_storage_task_finished</source>
        <translation>Task finished</translation>
    </message>
    <message>
        <source>edge_storage_task_info</source>
        <translation>Task information</translation>
    </message>
    <message>
        <source>edge_storage_task_number</source>
        <translation>Task number</translation>
    </message>
    <message>
        <source>edge_storage_task_pending</source>
        <translation>Task pending</translation>
    </message>
    <message>
        <source>edge_storage_task_stopped</source>
        <translation>Task stopped</translation>
    </message>
    <message>
        <source>edge_storage_trig_mode_same_with_cam</source>
        <translation>Same as camera</translation>
    </message>
    <message>
        <source>edge_storage_video_duration</source>
        <translation>Video duration</translation>
    </message>
    <message>
        <source>edge_storage_video_start_time</source>
        <translation>Video start time</translation>
    </message>
    <message>
        <source>edge_storage_weekdays</source>
        <translation>Weekdays</translation>
    </message>
    <message>
        <source>edge_storage_weekend</source>
        <translation>Weekend</translation>
    </message>
    <message>
        <source>emap_attr_resolution</source>
        <translation>Attribute resolution</translation>
    </message>
    <message>
        <source>emap_back_to</source>
        <translation>Back to</translation>
    </message>
    <message>
        <source>emap_click_to</source>
        <translation>Click to</translation>
    </message>
    <message>
        <source>emap_click_to_preview</source>
        <translation>Click to preview</translation>
    </message>
    <message>
        <source>emap_description</source>
        <translation>Description</translation>
    </message>
    <message>
        <source>emap_drag_2_emap</source>
        <translation>Drag 2 e-map</translation>
    </message>
    <message>
        <source>emap_drop_file</source>
        <translation>Drop Image Here</translation>
    </message>
    <message>
        <source>emap_emap_add</source>
        <translation>Add E-map</translation>
    </message>
    <message>
        <source>emap_emap_add_desc</source>
        <translation>Add</translation>
    </message>
    <message>
        <source>emap_emap_alert_image_format</source>
        <translation>Image format</translation>
    </message>
    <message>
        <source>emap_emap_alert_no_image</source>
        <translation>Please upload an image.</translation>
    </message>
    <message>
        <source>emap_emap_alert_num_limit</source>
        <translation>Number limit</translation>
    </message>
    <message>
        <source>emap_emap_alert_upload_failure</source>
        <translation>Failed to upload the image. Please try again.</translation>
    </message>
    <message>
        <source>emap_emap_camera_list</source>
        <translation>Camera</translation>
    </message>
    <message>
        <source>emap_emap_confirm_delete</source>
        <translation>Are you sure you want to delete these e-Maps?</translation>
    </message>
    <message>
        <source>emap_emap_dbclick_note</source>
        <translation>Double-click to change direction</translation>
    </message>
    <message>
        <source>emap_emap_edit</source>
        <translation>Edit E-map</translation>
    </message>
    <message>
        <source>emap_emap_edit_dlg_title</source>
        <translation>Edit dialog</translation>
    </message>
    <message>
        <source>emap_emap_image_note</source>
        <translation>Image</translation>
    </message>
    <message>
        <source>emap_emap_item_setting</source>
        <translation>Item setting</translation>
    </message>
    <message>
        <source>emap_emap_list</source>
        <translation>List</translation>
    </message>
    <message>
        <source>emap_emap_map_list</source>
        <translation>Map list</translation>
    </message>
    <message>
        <source>emap_emap_name_repetition</source>
        <translation>Name repetition</translation>
    </message>
    <message>
        <source>emap_emap_number</source>
        <translation>Number</translation>
    </message>
    <message>
        <source>emap_emap_return_top</source>
        <translation>Return top</translation>
    </message>
    <message>
        <source>emap_emap_select_layout</source>
        <translation>Select layout</translation>
    </message>
    <message>
        <source>emap_emap_viewer</source>
        <translation>E-Map Viewer</translation>
    </message>
    <message>
        <source>emap_emap_volume_limit</source>
        <translation>The volume of e-maps has reached the limit.</translation>
    </message>
    <message>
        <source>emap_emap_wait_upload_msg</source>
        <translation>Wait upload</translation>
    </message>
    <message>
        <source>emap_failed_read_image_attr</source>
        <translation>Failed to read the attributes of the selected image. Please check the image format and its file extension.</translation>
    </message>
    <message>
        <source>emap_filetable_upload</source>
        <translation>File table upload</translation>
    </message>
    <message>
        <source>emap_hide_item_text</source>
        <translation>Hide device name</translation>
    </message>
    <message>
        <source>emap_no_emap_tip</source>
        <translation>Please {0}add{1} e-maps to pinpoint the location of cameras.</translation>
    </message>
    <message>
        <source>emap_no_usb</source>
        <translation>No USB</translation>
    </message>
    <message>
        <source>emap_no_usb_common</source>
        <translation>No USB common</translation>
    </message>
    <message>
        <source>emap_select_image</source>
        <translation>Select image</translation>
    </message>
    <message>
        <source>emap_small_item_size</source>
        <translation>Display small icon</translation>
    </message>
    <message>
        <source>emap_support_image_type</source>
        <translation>Support image type</translation>
    </message>
    <message>
        <source>emap_upload_no_file</source>
        <translation>Upload no file</translation>
    </message>
    <message>
        <source>enhancement_brightness</source>
        <translation>Brightness</translation>
    </message>
    <message>
        <source>enhancement_contrast</source>
        <translation>Contrast</translation>
    </message>
    <message>
        <source>enhancement_saturation</source>
        <translation>Saturation</translation>
    </message>
    <message>
        <source>enhancement_sharpness</source>
        <translation>Sharpness</translation>
    </message>
    <message>
        <source>event_achieving_cannot_export_during_migration</source>
        <translation>Cannot export during migration</translation>
    </message>
    <message>
        <source>event_achieving_dest_server</source>
        <translation>Destination server</translation>
    </message>
    <message>
        <source>event_achieving_dest_server_folder</source>
        <translation>Destination server folder</translation>
    </message>
    <message>
        <source>event_achieving_destination</source>
        <translation>Destination</translation>
    </message>
    <message>
        <source>event_achieving_event_achieving</source>
        <translation>Event archiving</translation>
    </message>
    <message>
        <source>event_achieving_event_export</source>
        <translation>Event export</translation>
    </message>
    <message>
        <source>event_achieving_event_mount</source>
        <translation>Event mount</translation>
    </message>
    <message>
        <source>event_achieving_event_mount_alert_num_limit</source>
        <translation>Event mount alert number limit</translation>
    </message>
    <message>
        <source>event_achieving_export_camera</source>
        <translation>Camera</translation>
    </message>
    <message>
        <source>event_achieving_export_confirm_del</source>
        <translation>Are you sure you want to delete the selected export task(s)?</translation>
    </message>
    <message>
        <source>event_achieving_export_del_file</source>
        <translation>Delete file</translation>
    </message>
    <message>
        <source>event_achieving_export_description</source>
        <translation>Description</translation>
    </message>
    <message>
        <source>event_achieving_export_dest</source>
        <translation>Destination</translation>
    </message>
    <message>
        <source>event_achieving_export_dest_describe</source>
        <translation>Destination</translation>
    </message>
    <message>
        <source>event_achieving_export_keep_file</source>
        <translation>Keep file</translation>
    </message>
    <message>
        <source>event_achieving_export_msg_invalid_range</source>
        <translation>Invalid range</translation>
    </message>
    <message>
        <source>event_achieving_export_msg_name_exist</source>
        <translation>Name exist</translation>
    </message>
    <message>
        <source>event_achieving_export_msg_name_overwrite</source>
        <translation>Name overwrite</translation>
    </message>
    <message>
        <source>event_achieving_export_msg_no_event</source>
        <translation>There is no recording within this period. Please reselect the date and time.</translation>
    </message>
    <message>
        <source>event_achieving_export_msg_no_select</source>
        <translation>Please select at least one camera.</translation>
    </message>
    <message>
        <source>event_achieving_export_name</source>
        <translation>Name</translation>
    </message>
    <message>
        <source>event_achieving_export_name_describe</source>
        <translation>Name</translation>
    </message>
    <message>
        <source>event_achieving_export_range_describe</source>
        <translation>Range</translation>
    </message>
    <message>
        <source>event_achieving_export_starting_msg</source>
        <translation>Starting</translation>
    </message>
    <message>
        <source>event_achieving_export_status_complete</source>
        <translation>Status complete</translation>
    </message>
    <message>
        <source>event_achieving_export_status_exporting</source>
        <translation>Exporting</translation>
    </message>
    <message>
        <source>event_achieving_export_status_failed</source>
        <translation>Status failed</translation>
    </message>
    <message>
        <source>event_achieving_export_status_no_space</source>
        <translation>Not enough space</translation>
    </message>
    <message>
        <source>event_achieving_export_status_space_check</source>
        <translation>Status space check</translation>
    </message>
    <message>
        <source>event_achieving_export_wizard_camera</source>
        <translation>Wizard camera</translation>
    </message>
    <message>
        <source>event_achieving_export_wizard_name</source>
        <translation>Wizard name</translation>
    </message>
    <message>
        <source>event_achieving_export_wizard_range</source>
        <translation>Wizard range</translation>
    </message>
    <message>
        <source>event_achieving_mount_auto_browse_events</source>
        <translation>Auto browse events</translation>
    </message>
    <message>
        <source>event_achieving_mount_browse_events</source>
        <translation>Browse events</translation>
    </message>
    <message>
        <source>event_achieving_mount_confirm_del</source>
        <translation>Are you sure you want to delete the selected mounted archive(s)?</translation>
    </message>
    <message>
        <source>event_achieving_mount_description</source>
        <translation>Description</translation>
    </message>
    <message>
        <source>event_achieving_mount_msg_invalid_name</source>
        <translation>Invalid name</translation>
    </message>
    <message>
        <source>event_achieving_mount_msg_is_mounted</source>
        <translation>Is mounted</translation>
    </message>
    <message>
        <source>event_achieving_mount_msg_no_select</source>
        <translation>No select</translation>
    </message>
    <message>
        <source>event_achieving_mount_msg_unbrowasble_event</source>
        <translation>Unbrowsable event</translation>
    </message>
    <message>
        <source>event_achieving_mount_name</source>
        <translation>Name</translation>
    </message>
    <message>
        <source>event_achieving_mount_select_mount</source>
        <translation>Select mount</translation>
    </message>
    <message>
        <source>event_achieving_mount_src</source>
        <translation>Source</translation>
    </message>
    <message>
        <source>event_achieving_mount_src_describe</source>
        <translation>Source</translation>
    </message>
    <message>
        <source>event_achieving_mount_status_disabled</source>
        <translation>Status disabled</translation>
    </message>
    <message>
        <source>event_achieving_mount_status_normal</source>
        <translation>Status normal</translation>
    </message>
    <message>
        <source>event_achieving_mount_status_unreachable</source>
        <translation>Status unreachable</translation>
    </message>
    <message>
        <source>event_achieving_mount_wizard_title</source>
        <translation>Wizard</translation>
    </message>
    <message>
        <source>event_achieving_no_archive_avail</source>
        <translation>No archive available</translation>
    </message>
    <message>
        <source>event_achieving_no_export_tip</source>
        <translation>No export</translation>
    </message>
    <message>
        <source>event_achieving_no_mount_tip</source>
        <translation>There are no mounted archives.</translation>
    </message>
    <message>
        <source>event_achieving_no_storage_tip</source>
        <translation>There is no storage.</translation>
    </message>
    <message>
        <source>event_achieving_read_only_tips</source>
        <translation>Read only</translation>
    </message>
    <message>
        <source>event_achieving_samba_is_not_enable_warning</source>
        <translation>Windows File Service will be enabled for this action. Do you want to continue?</translation>
    </message>
    <message>
        <source>event_achieving_select_server</source>
        <translation>Select server</translation>
    </message>
    <message>
        <source>event_achieving_source</source>
        <translation>Source</translation>
    </message>
    <message>
        <source>event_achieving_source_server</source>
        <translation>Source server</translation>
    </message>
    <message>
        <source>event_achieving_start_datetime</source>
        <translation>Start date and time</translation>
    </message>
    <message>
        <source>event_achieving_start_datetime_head</source>
        <translation>Start date and time</translation>
    </message>
    <message>
        <source>event_achieving_start_time</source>
        <translation>Start time</translation>
    </message>
    <message>
        <source>event_achieving_stop_datetime</source>
        <translation>Stop date and time</translation>
    </message>
    <message>
        <source>event_achieving_stop_datetime_head</source>
        <translation>Stop date and time</translation>
    </message>
    <message>
        <source>event_achieving_stop_time</source>
        <translation>Stop time</translation>
    </message>
    <message>
        <source>event_achieving_wizard_export</source>
        <translation>Wizard export</translation>
    </message>
    <message>
        <source>event_achieving_wizard_mount</source>
        <translation>Wizard mount</translation>
    </message>
    <message>
        <source>event_action_seek</source>
        <translation>Seek</translation>
    </message>
    <message>
        <source>event_action_title</source>
        <translation>Action</translation>
    </message>
    <message>
        <source>event_add_recording_storage</source>
        <translation>Add recording storage</translation>
    </message>
    <message>
        <source>event_archive_lock_all</source>
        <translation>Lock all</translation>
    </message>
    <message>
        <source>event_archive_lock_category</source>
        <translation>Lock this category</translation>
    </message>
    <message>
        <source>event_archive_lock_filtered</source>
        <translation>Lock filtered items</translation>
    </message>
    <message>
        <source>event_archive_lock_filtered_category</source>
        <translation>Lock filtered items in this category</translation>
    </message>
    <message>
        <source>event_archive_lock_page</source>
        <translation>Lock page</translation>
    </message>
    <message>
        <source>event_archive_lock_selected</source>
        <translation>Lock selected items</translation>
    </message>
    <message>
        <source>event_archive_no</source>
        <translation>No</translation>
    </message>
    <message>
        <source>event_archive_unlock_all</source>
        <translation>Unlock all</translation>
    </message>
    <message>
        <source>event_archive_unlock_category</source>
        <translation>Unlock this category</translation>
    </message>
    <message>
        <source>event_archive_unlock_filtered</source>
        <translation>Unlock filtered items</translation>
    </message>
    <message>
        <source>event_archive_unlock_filtered_category</source>
        <translation>Unlock filtered items in this category</translation>
    </message>
    <message>
        <source>event_archive_unlock_page</source>
        <translation>Unlock page</translation>
    </message>
    <message>
        <source>event_archive_unlock_selected</source>
        <translation>Unlock selected items</translation>
    </message>
    <message>
        <source>event_archive_yes</source>
        <translation>Yes</translation>
    </message>
    <message>
        <source>event_archiving</source>
        <translation>Archiving</translation>
    </message>
    <message>
        <source>event_archiving_wait</source>
        <translation>Archiving wait</translation>
    </message>
    <message>
        <source>event_auto_playlist</source>
        <translation>Auto playlist</translation>
    </message>
    <message>
        <source>event_cal_month1</source>
        <translation>January</translation>
    </message>
    <message>
        <source>event_cal_month10</source>
        <translation>October</translation>
    </message>
    <message>
        <source>event_cal_month11</source>
        <translation>November</translation>
    </message>
    <message>
        <source>event_cal_month12</source>
        <translation>December</translation>
    </message>
    <message>
        <source>event_cal_month2</source>
        <translation>February</translation>
    </message>
    <message>
        <source>event_cal_month3</source>
        <translation>March</translation>
    </message>
    <message>
        <source>event_cal_month4</source>
        <translation>April</translation>
    </message>
    <message>
        <source>event_cal_month5</source>
        <translation>May</translation>
    </message>
    <message>
        <source>event_cal_month6</source>
        <translation>June</translation>
    </message>
    <message>
        <source>event_cal_month7</source>
        <translation>July</translation>
    </message>
    <message>
        <source>event_cal_month8</source>
        <translation>August</translation>
    </message>
    <message>
        <source>event_cal_month9</source>
        <translation>September</translation>
    </message>
    <message>
        <source>event_cal_next_year</source>
        <translation>Next year</translation>
    </message>
    <message>
        <source>event_cal_prev_year</source>
        <translation>Previous year</translation>
    </message>
    <message>
        <source>event_cal_week1</source>
        <translation>Mon</translation>
    </message>
    <message>
        <source>event_cal_week2</source>
        <translation>Tue</translation>
    </message>
    <message>
        <source>event_cal_week3</source>
        <translation>Wed</translation>
    </message>
    <message>
        <source>event_cal_week4</source>
        <translation>Thu</translation>
    </message>
    <message>
        <source>event_cal_week5</source>
        <translation>Fri</translation>
    </message>
    <message>
        <source>event_cal_week6</source>
        <translation>Sat</translation>
    </message>
    <message>
        <source>event_cal_week7</source>
        <translation>Sun</translation>
    </message>
    <message>
        <source>event_create_auto_playlist</source>
        <translation>Create auto playlist</translation>
    </message>
    <message>
        <source>event_create_playlist</source>
        <translation>Create playlist</translation>
    </message>
    <message>
        <source>event_date</source>
        <translation>Date</translation>
    </message>
    <message>
        <source>event_datetime</source>
        <translation>Date and time</translation>
    </message>
    <message>
        <source>event_delete_arch_using_share</source>
        <translation>{0} archive task(s) are currently corresponding to this recording storage. Please modify storage settings or delete the corresponding tasks in the Stowhold application.</translation>
    </message>
    <message>
        <source>event_delete_category</source>
        <translation>Delete this category</translation>
    </message>
    <message>
        <source>event_delete_filtered</source>
        <translation>Delete filtered items</translation>
    </message>
    <message>
        <source>event_delete_filtered_category</source>
        <translation>Delete filtered items in this category</translation>
    </message>
    <message>
        <source>event_delete_migrating_share</source>
        <translation>{0} camera(s) are being migrated. To delete this recording storage, please wait for the completion of camera migration.</translation>
    </message>
    <message>
        <source>event_delete_page</source>
        <translation>Page</translation>
    </message>
    <message>
        <source>event_delete_selected</source>
        <translation>Delete selected items</translation>
    </message>
    <message>
        <source>event_delete_using_share</source>
        <translation>{0} camera(s) are currently corresponding to this recording storage. Please modify recording storage settings or delete the corresponding cameras in [IP Camera] page.</translation>
    </message>
    <message>
        <source>event_delete_using_share_snapshot</source>
        <translation>Using share snapshot</translation>
    </message>
    <message>
        <source>event_delete_using_share_transaction</source>
        <translation>Using share transaction</translation>
    </message>
    <message>
        <source>event_description</source>
        <translation>Description</translation>
    </message>
    <message>
        <source>event_detection_acap</source>
        <translation>ACAP</translation>
    </message>
    <message>
        <source>event_detection_alarm_level</source>
        <translation>Alarm level</translation>
    </message>
    <message>
        <source>event_detection_app_configuration</source>
        <translation>App configuration</translation>
    </message>
    <message>
        <source>event_detection_app_install_hint</source>
        <translation>App install</translation>
    </message>
    <message>
        <source>event_detection_app_sync_display_data_hint</source>
        <translation>App sync display data</translation>
    </message>
    <message>
        <source>event_detection_as_event</source>
        <translation>As event</translation>
    </message>
    <message>
        <source>event_detection_by_camera</source>
        <translation>By camera</translation>
    </message>
    <message>
        <source>event_detection_can_not_guarantee_sync</source>
        <translation>Can not guarantee sync</translation>
    </message>
    <message>
        <source>event_detection_detection_source</source>
        <translation>Detection source</translation>
    </message>
    <message>
        <source>event_detection_dio_active</source>
        <translation>Active</translation>
    </message>
    <message>
        <source>event_detection_dio_inactive</source>
        <translation>Inactive</translation>
    </message>
    <message>
        <source>event_detection_enter_value_between</source>
        <translation>Please enter a value between {0} and {1}.</translation>
    </message>
    <message>
        <source>event_detection_ignore_short_lived_motion</source>
        <translation>Ignore short lived motion</translation>
    </message>
    <message>
        <source>event_detection_installed</source>
        <translation>Installed</translation>
    </message>
    <message>
        <source>event_detection_live_view_edit</source>
        <translation>Live view edit</translation>
    </message>
    <message>
        <source>event_detection_non_triggered</source>
        <translation>Non triggered</translation>
    </message>
    <message>
        <source>event_detection_setting_apply_all_digital_inputs</source>
        <translation>Setting apply all digital inputs</translation>
    </message>
    <message>
        <source>event_detection_show_detected_area</source>
        <translation>Show detected area</translation>
    </message>
    <message>
        <source>event_detection_show_detected_line</source>
        <translation>Show detected line</translation>
    </message>
    <message>
        <source>event_detection_show_include_area</source>
        <translation>Show include area</translation>
    </message>
    <message>
        <source>event_detection_show_monitor_line</source>
        <translation>Show monitor line</translation>
    </message>
    <message>
        <source>event_detection_tampering</source>
        <translation>Tampering</translation>
    </message>
    <message>
        <source>event_detection_trigger_duration</source>
        <translation>Trigger duration</translation>
    </message>
    <message>
        <source>event_detection_trigger_state</source>
        <translation>Trigger state</translation>
    </message>
    <message>
        <source>event_display_title</source>
        <translation>Display</translation>
    </message>
    <message>
        <source>event_edit_playlist</source>
        <translation>Edit playlist</translation>
    </message>
    <message>
        <source>event_edit_recording_storage</source>
        <translation>Edit recording storage</translation>
    </message>
    <message>
        <source>event_event_archive</source>
        <translation>Archive</translation>
    </message>
    <message>
        <source>event_event_browser_suggestion</source>
        <translation>Browser suggestion</translation>
    </message>
    <message>
        <source>event_event_choose_camera</source>
        <translation>Choose camera</translation>
    </message>
    <message>
        <source>event_event_clear_archive</source>
        <translation>Clear archive</translation>
    </message>
    <message>
        <source>event_event_clip_download_hint</source>
        <translation>Clip download</translation>
    </message>
    <message>
        <source>event_event_clip_length</source>
        <translation>Clip length</translation>
    </message>
    <message>
        <source>event_event_clip_length_hint</source>
        <translation>Clip length</translation>
    </message>
    <message>
        <source>event_event_clip_start_time</source>
        <translation>Clip start time</translation>
    </message>
    <message>
        <source>event_event_col_archive</source>
        <translation>Locked</translation>
    </message>
    <message>
        <source>event_event_col_location</source>
        <translation>Location</translation>
    </message>
    <message>
        <source>event_event_col_mgr</source>
        <translation>Manager</translation>
    </message>
    <message>
        <source>event_event_col_name</source>
        <translation>Name</translation>
    </message>
    <message>
        <source>event_event_col_preview</source>
        <translation>Preview</translation>
    </message>
    <message>
        <source>event_event_col_reason</source>
        <translation>Mode</translation>
    </message>
    <message>
        <source>event_event_col_size</source>
        <translation>Size</translation>
    </message>
    <message>
        <source>event_event_col_start</source>
        <translation>Start</translation>
    </message>
    <message>
        <source>event_event_col_stop</source>
        <translation>Stop</translation>
    </message>
    <message>
        <source>event_event_controler</source>
        <translation>Controller</translation>
    </message>
    <message>
        <source>event_event_del_all_confirm_msg</source>
        <translation>Are you sure you want to delete all recordings?</translation>
    </message>
    <message>
        <source>event_event_del_all_warning</source>
        <translation>All recordings, except locked ones, will be deleted. Do you want to continue?</translation>
    </message>
    <message>
        <source>event_event_del_progress_prefix</source>
        <translation>Delete progress prefix</translation>
    </message>
    <message>
        <source>event_event_del_warning</source>
        <translation>Are you sure you want to delete the selected recording(s)?</translation>
    </message>
    <message>
        <source>event_event_detail</source>
        <translation>Detail</translation>
    </message>
    <message>
        <source>event_event_download_complete_file</source>
        <translation>Download complete file</translation>
    </message>
    <message>
        <source>event_event_download_recording_clip</source>
        <translation>Download recording clip</translation>
    </message>
    <message>
        <source>event_event_duration</source>
        <translation>Duration</translation>
    </message>
    <message>
        <source>event_event_export</source>
        <translation>Download</translation>
    </message>
    <message>
        <source>event_event_filter</source>
        <translation>Filter</translation>
    </message>
    <message>
        <source>event_event_filter_go</source>
        <translation>Go</translation>
    </message>
    <message>
        <source>event_event_filter_info</source>
        <translation>Filter information</translation>
    </message>
    <message>
        <source>event_event_lock_warning</source>
        <translation>Some recordings are locked and you need to unlock them before removing them.</translation>
    </message>
    <message>
        <source>event_event_management</source>
        <translation>Management</translation>
    </message>
    <message>
        <source>event_event_next_frame</source>
        <translation>Next frame</translation>
    </message>
    <message>
        <source>event_event_number</source>
        <translation>Number</translation>
    </message>
    <message>
        <source>event_event_pause</source>
        <translation>Pause</translation>
    </message>
    <message>
        <source>event_event_play</source>
        <translation>Play</translation>
    </message>
    <message>
        <source>event_event_playback</source>
        <translation>Playback</translation>
    </message>
    <message>
        <source>event_event_player</source>
        <translation>Player</translation>
    </message>
    <message>
        <source>event_event_pre_frame</source>
        <translation>Previous frame</translation>
    </message>
    <message>
        <source>event_event_rows_per_page</source>
        <translation>Rows per page</translation>
    </message>
    <message>
        <source>event_event_select_date</source>
        <translation>Select date</translation>
    </message>
    <message>
        <source>event_event_select_download_clip_time</source>
        <translation>Select download clip time</translation>
    </message>
    <message>
        <source>event_event_select_time</source>
        <translation>Select time</translation>
    </message>
    <message>
        <source>event_event_setting</source>
        <translation>Event Settings</translation>
    </message>
    <message>
        <source>event_event_source</source>
        <translation>Source</translation>
    </message>
    <message>
        <source>event_event_source_group</source>
        <translation>Source group</translation>
    </message>
    <message>
        <source>event_event_source_mount</source>
        <translation>Source mount</translation>
    </message>
    <message>
        <source>event_event_source_remote</source>
        <translation>Source remote</translation>
    </message>
    <message>
        <source>event_event_status</source>
        <translation>Status</translation>
    </message>
    <message>
        <source>event_event_status_deleted</source>
        <translation>Status deleted</translation>
    </message>
    <message>
        <source>event_event_status_deleting</source>
        <translation>Status deleting</translation>
    </message>
    <message>
        <source>event_event_status_locked</source>
        <translation>Locked</translation>
    </message>
    <message>
        <source>event_event_status_locking</source>
        <translation>Status locking</translation>
    </message>
    <message>
        <source>event_event_status_recorded</source>
        <translation>Status recorded</translation>
    </message>
    <message>
        <source>event_event_status_recording</source>
        <translation>Status recording</translation>
    </message>
    <message>
        <source>event_event_status_truncating</source>
        <translation>Status truncating</translation>
    </message>
    <message>
        <source>event_event_status_unlocking</source>
        <translation>Status unlocking</translation>
    </message>
    <message>
        <source>event_event_stop</source>
        <translation>Stop</translation>
    </message>
    <message>
        <source>event_event_stop_recording</source>
        <translation>Stop recording</translation>
    </message>
    <message>
        <source>event_event_time</source>
        <translation>Time</translation>
    </message>
    <message>
        <source>event_event_time_from</source>
        <translation>From</translation>
    </message>
    <message>
        <source>event_event_time_range_error</source>
        <translation>The end time must be later than the start time.</translation>
    </message>
    <message>
        <source>event_event_time_to</source>
        <translation>To</translation>
    </message>
    <message>
        <source>event_event_timeline</source>
        <translation>Timeline</translation>
    </message>
    <message>
        <source>event_event_unarchive</source>
        <translation>Unarchive</translation>
    </message>
    <message>
        <source>event_fast_forward</source>
        <translation>Fast forward</translation>
    </message>
    <message>
        <source>event_force_rotate_free_size</source>
        <translation>Force rotate free size</translation>
    </message>
    <message>
        <source>event_next_event</source>
        <translation>Next</translation>
    </message>
    <message>
        <source>event_next_page</source>
        <translation>Next page</translation>
    </message>
    <message>
        <source>event_no_event_tip</source>
        <translation>No event</translation>
    </message>
    <message>
        <source>event_no_event_to_operation</source>
        <translation>No event to operation</translation>
    </message>
    <message>
        <source>event_no_event_to_play</source>
        <translation>There is no recording to play.</translation>
    </message>
    <message>
        <source>event_no_next_event</source>
        <translation>No next event</translation>
    </message>
    <message>
        <source>event_no_previous_event</source>
        <translation>No previous event</translation>
    </message>
    <message>
        <source>event_non_recording_mode</source>
        <translation>Non recording mode</translation>
    </message>
    <message>
        <source>event_non_sync_mode</source>
        <translation>Switch to non-sync mode</translation>
    </message>
    <message>
        <source>event_playback_title</source>
        <translation>Playback</translation>
    </message>
    <message>
        <source>event_player_cnt_limit</source>
        <translation>Player count limit</translation>
    </message>
    <message>
        <source>event_player_section</source>
        <translation>Player section</translation>
    </message>
    <message>
        <source>event_player_time</source>
        <translation>Player time</translation>
    </message>
    <message>
        <source>event_playlist</source>
        <translation>Playlist</translation>
    </message>
    <message>
        <source>event_previous_event</source>
        <translation>Previous</translation>
    </message>
    <message>
        <source>event_previous_page</source>
        <translation>Previous page</translation>
    </message>
    <message>
        <source>event_recording_event_undownloadable</source>
        <translation>Recording event undownloadable</translation>
    </message>
    <message>
        <source>event_recording_existed</source>
        <translation>Recording existed</translation>
    </message>
    <message>
        <source>event_recordings</source>
        <translation>Recordings</translation>
    </message>
    <message>
        <source>event_repeat_all_btn_title</source>
        <translation>Repeat all button</translation>
    </message>
    <message>
        <source>event_repeat_one_btn_title</source>
        <translation>Repeat one button</translation>
    </message>
    <message>
        <source>event_rotation_settings</source>
        <translation>Rotation settings</translation>
    </message>
    <message>
        <source>event_rotation_settings_tip</source>
        <translation>Rotation settings</translation>
    </message>
    <message>
        <source>event_seek_description</source>
        <translation>Seek description</translation>
    </message>
    <message>
        <source>event_select_playlist_desc</source>
        <translation>Select playlist</translation>
    </message>
    <message>
        <source>event_slow_down</source>
        <translation>Slow motion</translation>
    </message>
    <message>
        <source>event_some_event_not_exist</source>
        <translation>Some recordings no longer exist.</translation>
    </message>
    <message>
        <source>event_sort_by_time</source>
        <translation>Sort by time</translation>
    </message>
    <message>
        <source>event_switch_to_sync_mode</source>
        <translation>Switch to sync mode</translation>
    </message>
    <message>
        <source>event_sync_mode</source>
        <translation>Sync Mode</translation>
    </message>
    <message>
        <source>event_sync_playback</source>
        <translation>Sync playback</translation>
    </message>
    <message>
        <source>event_syncing</source>
        <translation>Syncing</translation>
    </message>
    <message>
        <source>event_time_ascending</source>
        <translation>Time ascending</translation>
    </message>
    <message>
        <source>event_time_descending</source>
        <translation>Time descending</translation>
    </message>
    <message>
        <source>event_timeline_1h</source>
        <translation>Timeline 1 hour</translation>
    </message>
    <message>
        <source>event_timeline_24h</source>
        <translation>Timeline 24 hours</translation>
    </message>
    <message>
        <source>event_timeline_description</source>
        <translation>Timeline description</translation>
    </message>
    <message>
        <source>event_timeline_layout_win_title</source>
        <translation>Timeline Layout Management</translation>
    </message>
    <message>
        <source>event_timespan_title</source>
        <translation>Time span</translation>
    </message>
    <message>
        <source>event_total_events</source>
        <translation>Total events</translation>
    </message>
    <message>
        <source>event_truncate_recording</source>
        <translation>Truncate the recording</translation>
    </message>
    <message>
        <source>event_view_cameras</source>
        <translation>View cameras</translation>
    </message>
    <message>
        <source>extlang_afterPageText</source>
        <translation>of {0}</translation>
    </message>
    <message>
        <source>extlang_alphaText</source>
        <translation>This field should only contain letters and _</translation>
    </message>
    <message>
        <source>extlang_alphanumText</source>
        <translation>This field should only contain letters, numbers and _</translation>
    </message>
    <message>
        <source>extlang_apr</source>
        <translation>Apr</translation>
    </message>
    <message>
        <source>extlang_aug</source>
        <translation>Aug</translation>
    </message>
    <message>
        <source>extlang_beforePageText</source>
        <translation>Page</translation>
    </message>
    <message>
        <source>extlang_cancel</source>
        <translation>Cancel</translation>
    </message>
    <message>
        <source>extlang_closeText</source>
        <translation>Close</translation>
    </message>
    <message>
        <source>extlang_columnsText</source>
        <translation>Columns</translation>
    </message>
    <message>
        <source>extlang_ddText</source>
        <translation>{0} selected row(s)</translation>
    </message>
    <message>
        <source>extlang_dec</source>
        <translation>Dec</translation>
    </message>
    <message>
        <source>extlang_displaypage</source>
        <translation>Displaying {0} - {1} of {2}</translation>
    </message>
    <message>
        <source>extlang_emailText</source>
        <translation>This field should be an e-mail address in the format &quot;user@example.com&quot;</translation>
    </message>
    <message>
        <source>extlang_feb</source>
        <translation>Feb</translation>
    </message>
    <message>
        <source>extlang_fieldblank</source>
        <translation>This field is required.</translation>
    </message>
    <message>
        <source>extlang_fieldmaxlen</source>
        <translation>The maximum length for this field is {0}.</translation>
    </message>
    <message>
        <source>extlang_fieldminlen</source>
        <translation>The minimum length for this field is {0}.</translation>
    </message>
    <message>
        <source>extlang_firstpage</source>
        <translation>First page</translation>
    </message>
    <message>
        <source>extlang_friday</source>
        <translation>Friday</translation>
    </message>
    <message>
        <source>extlang_invalidText</source>
        <translation>The value in this field is invalid.</translation>
    </message>
    <message>
        <source>extlang_invalidnumber</source>
        <translation>{0} is not a valid number.</translation>
    </message>
    <message>
        <source>extlang_jan</source>
        <translation>Jan</translation>
    </message>
    <message>
        <source>extlang_jul</source>
        <translation>Jul</translation>
    </message>
    <message>
        <source>extlang_jun</source>
        <translation>Jun</translation>
    </message>
    <message>
        <source>extlang_lastpage</source>
        <translation>Last page</translation>
    </message>
    <message>
        <source>extlang_loading</source>
        <translation>Loading...</translation>
    </message>
    <message>
        <source>extlang_lockText</source>
        <translation>Lock Column</translation>
    </message>
    <message>
        <source>extlang_mar</source>
        <translation>Mar</translation>
    </message>
    <message>
        <source>extlang_maxdate</source>
        <translation>The date in this field must be before {0}.</translation>
    </message>
    <message>
        <source>extlang_maxnumber</source>
        <translation>The maximum value for this field is {0}.</translation>
    </message>
    <message>
        <source>extlang_may</source>
        <translation>May</translation>
    </message>
    <message>
        <source>extlang_mindate</source>
        <translation>The date in this field must be after {0}.</translation>
    </message>
    <message>
        <source>extlang_minnumber</source>
        <translation>The minimum value for this field is {0}.</translation>
    </message>
    <message>
        <source>extlang_monday</source>
        <translation>Monday</translation>
    </message>
    <message>
        <source>extlang_monthYearText</source>
        <translation>Choose a month</translation>
    </message>
    <message>
        <source>extlang_nextmonth</source>
        <translation>Next month</translation>
    </message>
    <message>
        <source>extlang_nextpage</source>
        <translation>Next page</translation>
    </message>
    <message>
        <source>extlang_no</source>
        <translation>No</translation>
    </message>
    <message>
        <source>extlang_nov</source>
        <translation>Nov</translation>
    </message>
    <message>
        <source>extlang_oct</source>
        <translation>Oct</translation>
    </message>
    <message>
        <source>extlang_ok</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>extlang_pagenodata</source>
        <translation>No data to display</translation>
    </message>
    <message>
        <source>extlang_prevmonth</source>
        <translation>Previous month</translation>
    </message>
    <message>
        <source>extlang_prevpage</source>
        <translation>Previous page</translation>
    </message>
    <message>
        <source>extlang_refresh</source>
        <translation>Refresh</translation>
    </message>
    <message>
        <source>extlang_saturday</source>
        <translation>Saturday</translation>
    </message>
    <message>
        <source>extlang_sep</source>
        <translation>Sep</translation>
    </message>
    <message>
        <source>extlang_sortAscText</source>
        <translation>Sort Ascending</translation>
    </message>
    <message>
        <source>extlang_sortDescText</source>
        <translation>Sort Descending</translation>
    </message>
    <message>
        <source>extlang_sunday</source>
        <translation>Sunday</translation>
    </message>
    <message>
        <source>extlang_thursday</source>
        <translation>Thursday</translation>
    </message>
    <message>
        <source>extlang_todayText</source>
        <translation>Today</translation>
    </message>
    <message>
        <source>extlang_todayTip</source>
        <translation>{0} (Spacebar)</translation>
    </message>
    <message>
        <source>extlang_tomorrow</source>
        <translation>Tomorrow</translation>
    </message>
    <message>
        <source>extlang_tuesday</source>
        <translation>Tuesday</translation>
    </message>
    <message>
        <source>extlang_unlockText</source>
        <translation>Unlock Column</translation>
    </message>
    <message>
        <source>extlang_urlText</source>
        <translation>This field should be a URL in the format &quot;http://www.example.com&quot;</translation>
    </message>
    <message>
        <source>extlang_wednesday</source>
        <translation>Wednesday</translation>
    </message>
    <message>
        <source>extlang_yes</source>
        <translation>Yes</translation>
    </message>
    <message>
        <source>failover_after_restore_notice</source>
        <translation>Configuration of the recording server will be restored to the status before failover. You can use the options below to determine whether to archive the recordings and snapshots during the failover.</translation>
    </message>
    <message>
        <source>failover_after_server_restore</source>
        <translation>Failback Setting</translation>
    </message>
    <message>
        <source>failover_confirm_stop_failover</source>
        <translation>This server is under failover. This action will stop the failover status and clear all data on the failover server. Are you sure you want to continue?</translation>
    </message>
    <message>
        <source>failover_confirm_stop_failover_will_delete_data</source>
        <translation>I understand that the data on the failover server will be permanently removed and cannot be restored.</translation>
    </message>
    <message>
        <source>failover_desktop_alert_msg</source>
        <translation>This server has failed over to another recording server. See {0}Central Management{1} for details.</translation>
    </message>
    <message>
        <source>failover_desktop_alert_msg_non_admin</source>
        <translation>This server has failed over to another recording server. Please contact your administrator.</translation>
    </message>
    <message>
        <source>failover_enable_auto_failover</source>
        <translation>Enable automatic failover</translation>
    </message>
    <message>
        <source>failover_enable_auto_restore</source>
        <translation>Stop failover automatically when the recording server comes back to normal</translation>
    </message>
    <message>
        <source>failover_enable_auto_restore_info</source>
        <translation>With this option enabled, system will automatically stop the failover status when the failed over recording server comes back to normal, and restore the service according to your failback setting.</translation>
    </message>
    <message>
        <source>failover_failed_over_icon_tooltip</source>
        <translation>This recording server is failed over. Please check the issue as soon as possible.@LTS@br@GTS@@LTS@b@GTS@Note: @LTS@/b@GTS@Please do not disable or delete the recording server to avoid terminating the failover.</translation>
    </message>
    <message>
        <source>failover_failed_over_icon_tooltip_fail_serv</source>
        <translation>Failed over icon tooltip fail server</translation>
    </message>
    <message>
        <source>failover_failover_abnormal_tip</source>
        <translation>The failover server is currently abnormal. Please check issue as soon as possible.</translation>
    </message>
    <message>
        <source>failover_failover_condition</source>
        <translation>Trigger Settings</translation>
    </message>
    <message>
        <source>failover_failover_condition_info</source>
        <translation>Under this section, you can set the conditions to trigger the automatic failover. You can also maually perform failover in the Recording Server tab.</translation>
    </message>
    <message>
        <source>failover_failover_err_tip</source>
        <translation>Failed to trigger failover. Possible reasons include:@LTS@br@GTS@* No available failover servers@LTS@br@GTS@* Abnormal CMS connectivity</translation>
    </message>
    <message>
        <source>failover_failover_functionality</source>
        <translation>Functionality</translation>
    </message>
    <message>
        <source>failover_failover_info</source>
        <translation>Failover Range</translation>
    </message>
    <message>
        <source>failover_failover_mask_reason_info</source>
        <translation>This server is not available because of a failover ({0}).</translation>
    </message>
    <message>
        <source>failover_failover_setting</source>
        <translation>Failover Setting</translation>
    </message>
    <message>
        <source>failover_function_stop_recording</source>
        <translation>Full (except recording)</translation>
    </message>
    <message>
        <source>failover_manual_failover</source>
        <translation>Manual Failover</translation>
    </message>
    <message>
        <source>failover_manual_start</source>
        <translation>Manual start</translation>
    </message>
    <message>
        <source>failover_manual_stop</source>
        <translation>Manual stop</translation>
    </message>
    <message>
        <source>failover_no_available_failover_server</source>
        <translation>No available failover servers now.</translation>
    </message>
    <message>
        <source>failover_op_not_allow</source>
        <translation>This operation is not allowed.</translation>
    </message>
    <message>
        <source>failover_op_not_allow_partial</source>
        <translation>This operation is not allowed on some of the selected items.</translation>
    </message>
    <message>
        <source>failover_reason</source>
        <translation>Reason</translation>
    </message>
    <message>
        <source>failover_rec_disablepkg_cancel_failover_alert</source>
        <translation>Tarnwatch on the recording server has been stopped. This action will remove all recordings on the failover server. Are you sure you want to continue?</translation>
    </message>
    <message>
        <source>failover_rec_discon_cancel_failover_alert</source>
        <translation>The recording server has been disconnected. This action will remove all recordings on the failover server. Are you sure you want to continue?</translation>
    </message>
    <message>
        <source>failover_rec_uninstall_cancel_failover_alert</source>
        <translation>Tarnwatch on the recording server has been uninstalled. This action will remove all recordings on the failover server. Are you sure you want to continue?</translation>
    </message>
    <message>
        <source>failover_rec_upgradepkg_cancel_failover_alert</source>
        <translation>Tarnwatch on the recording server is being updated. This action will remove all recordings on the failover server. Are you sure you want to continue?</translation>
    </message>
    <message>
        <source>failover_recovering</source>
        <translation>restoring</translation>
    </message>
    <message>
        <source>failover_replace_alert_content</source>
        <translation>Replace alert content</translation>
    </message>
    <message>
        <source>failover_replace_by_failover_serv</source>
        <translation>Replace with currently paired failover server</translation>
    </message>
    <message>
        <source>failover_replace_by_failover_serv_info</source>
        <translation>Pairing mode of this server will become [Recording server].</translation>
    </message>
    <message>
        <source>failover_replace_by_recording_serv</source>
        <translation>Replace with another available recording server</translation>
    </message>
    <message>
        <source>failover_replace_by_recording_serv_info</source>
        <translation>All configuration and recordings of the selected server will be overwritten by those on the original server.</translation>
    </message>
    <message>
        <source>failover_replace_target_server</source>
        <translation>Replace protected server</translation>
    </message>
    <message>
        <source>failover_select_failover_server</source>
        <translation>Select failover server</translation>
    </message>
    <message>
        <source>failover_stop_failover</source>
        <translation>Stop Failover</translation>
    </message>
    <message>
        <source>failover_stop_failover_alert</source>
        <translation>This server is under failover. This action will stop the failover status. Are you sure you want to continue?</translation>
    </message>
    <message>
        <source>failover_stop_manual_failover</source>
        <translation>Stop manual failover</translation>
    </message>
    <message>
        <source>failover_stop_recover</source>
        <translation>Stop Restoration</translation>
    </message>
    <message>
        <source>failover_storage_condition</source>
        <translation>Storage status</translation>
    </message>
    <message>
        <source>failover_switch_failover_mode</source>
        <translation>Switch to Failover Server Mode</translation>
    </message>
    <message>
        <source>failover_switch_failover_mode_confirm</source>
        <translation>I understand that, after the switch to failover server mode, the data on this server will be permanently removed and cannot be restored.</translation>
    </message>
    <message>
        <source>failover_switch_failover_mode_warning</source>
        <translation>Switching the failover mode stops the failover settings in use. Do you want to continue?</translation>
    </message>
    <message>
        <source>failover_sync_recording</source>
        <translation>Failback with the recordings and snapshots taken during the failover</translation>
    </message>
    <message>
        <source>failover_sync_recording_info</source>
        <translation>Recordings of cameras added during failover will be excluded.</translation>
    </message>
    <message>
        <source>failover_sync_tq_setting</source>
        <translation>Sync Tarnwatch setting</translation>
    </message>
    <message>
        <source>failover_target</source>
        <translation>Protected Server</translation>
    </message>
    <message>
        <source>file_selector_error_not_video_file</source>
        <translation>Error not video file</translation>
    </message>
    <message>
        <source>file_selector_no_files_in_folder</source>
        <translation>No files in folder</translation>
    </message>
    <message>
        <source>file_selector_select_file</source>
        <translation>Select file</translation>
    </message>
    <message>
        <source>firmware_update_beta</source>
        <translation>Beta</translation>
    </message>
    <message>
        <source>firmware_update_firmware_update</source>
        <translation>Firmware Upgrade</translation>
    </message>
    <message>
        <source>firmware_update_full_upgrade_tip</source>
        <translation>Full upgrade</translation>
    </message>
    <message>
        <source>firmware_update_no_new_update</source>
        <translation>Your Tarnwatch version is up-to-date.</translation>
    </message>
    <message>
        <source>firmware_update_preparing_wait_tip</source>
        <translation>Preparing wait</translation>
    </message>
    <message>
        <source>firmware_update_update_desc1</source>
        <translation>New Tarnwatch with enhanced functions and improved performance might be available. </translation>
    </message>
    <message>
        <source>firmware_update_update_tq_upgrade</source>
        <translation>{0} is ready to update.</translation>
    </message>
    <message>
        <source>firmware_update_uploading_wait_tip</source>
        <translation>Uploading wait</translation>
    </message>
    <message>
        <source>fisheye_double_panorama</source>
        <translation>Double panorama</translation>
    </message>
    <message>
        <source>fisheye_fisheye_dewarping</source>
        <translation>Fisheye dewarping</translation>
    </message>
    <message>
        <source>fisheye_fisheye_region_management</source>
        <translation>Fisheye region management</translation>
    </message>
    <message>
        <source>fisheye_hemi</source>
        <translation>Hemisphere</translation>
    </message>
    <message>
        <source>fisheye_original_view</source>
        <translation>Original view</translation>
    </message>
    <message>
        <source>fisheye_panorama</source>
        <translation>Panorama</translation>
    </message>
    <message>
        <source>fisheye_quad_view</source>
        <translation>Quad view</translation>
    </message>
    <message>
        <source>fisheye_region</source>
        <translation>Region</translation>
    </message>
    <message>
        <source>fisheye_region_confirm_delete</source>
        <translation>Are you sure you want to delete the selected region(s)?</translation>
    </message>
    <message>
        <source>fisheye_triple_view</source>
        <translation>Triple view</translation>
    </message>
    <message>
        <source>global_search_emap</source>
        <translation>E-map</translation>
    </message>
    <message>
        <source>global_search_viewdeck</source>
        <translation>Viewdeck</translation>
    </message>
    <message>
        <source>guard_all_presets</source>
        <translation>All presets</translation>
    </message>
    <message>
        <source>guard_drag_hint</source>
        <translation>Drag</translation>
    </message>
    <message>
        <source>guard_guard_alert_no_guard</source>
        <translation>No guard</translation>
    </message>
    <message>
        <source>guard_guard_alert_select_preset</source>
        <translation>Select preset</translation>
    </message>
    <message>
        <source>guard_guard_path</source>
        <translation>Path</translation>
    </message>
    <message>
        <source>guard_guard_patrol_path_2</source>
        <translation>Patrol path 2</translation>
    </message>
    <message>
        <source>guard_guard_patrol_path_3</source>
        <translation>Patrol path 3</translation>
    </message>
    <message>
        <source>guard_guard_patrol_path_4</source>
        <translation>Patrol path 4</translation>
    </message>
    <message>
        <source>guard_guard_patrol_preset_info</source>
        <translation>Patrol preset information</translation>
    </message>
    <message>
        <source>guard_guard_preset_limit_remind</source>
        <translation>No more presets can be added to the camera guard.</translation>
    </message>
    <message>
        <source>guard_guard_preset_select_add_new</source>
        <translation>Preset select add new</translation>
    </message>
    <message>
        <source>guard_guard_preset_select_exist</source>
        <translation>Preset select exist</translation>
    </message>
    <message>
        <source>guard_guard_preset_set_direction</source>
        <translation>Preset set direction</translation>
    </message>
    <message>
        <source>guard_guard_select_patrol_mode</source>
        <translation>Select patrol mode</translation>
    </message>
    <message>
        <source>guard_guard_set_patrol_info</source>
        <translation>Set patrol information</translation>
    </message>
    <message>
        <source>guard_guard_set_preset</source>
        <translation>Set preset</translation>
    </message>
    <message>
        <source>guard_guard_setting</source>
        <translation>Guard Settings</translation>
    </message>
    <message>
        <source>guard_guard_wizard</source>
        <translation>Wizard</translation>
    </message>
    <message>
        <source>guard_guard_wizard_welcome_desc</source>
        <translation>Wizard welcome</translation>
    </message>
    <message>
        <source>guard_guard_wizard_welcome_header</source>
        <translation>Wizard welcome</translation>
    </message>
    <message>
        <source>guard_included_presets</source>
        <translation>Included presets</translation>
    </message>
    <message>
        <source>guard_pan_tilt</source>
        <translation>Pan tilt</translation>
    </message>
    <message>
        <source>guard_patrol_schedule</source>
        <translation>Patrol schedule</translation>
    </message>
    <message>
        <source>guard_preset_count</source>
        <translation>Preset count</translation>
    </message>
    <message>
        <source>guard_ptz_speed_control</source>
        <translation>PTZ speed control</translation>
    </message>
    <message>
        <source>guard_too_few_preset_hint</source>
        <translation>A patrol needs at least {0} presets.</translation>
    </message>
    <message>
        <source>hardware_applicable_resolution</source>
        <translation>Applicable resolution</translation>
    </message>
    <message>
        <source>hardware_custom_limit_hint</source>
        <translation>Custom limit</translation>
    </message>
    <message>
        <source>hardware_enable_hardware_decoder</source>
        <translation>Enable GPU decoder to offload work from CPU</translation>
    </message>
    <message>
        <source>hardware_hardware_acceleration_description</source>
        <translation>By leveraging the decoding capabilities of GPU (@LTS@b@GTS@{0}@LTS@/b@GTS@), CPU loading can be efficiently reduced for smoother streaming display. The number of supported decoding channels will also be increased on the same device.</translation>
    </message>
    <message>
        <source>hardware_hardware_acceleration_tab</source>
        <translation>GPU Acceleration</translation>
    </message>
    <message>
        <source>hardware_hardware_device</source>
        <translation>Hardware device</translation>
    </message>
    <message>
        <source>hardware_intelligent_adjustment</source>
        <translation>Intelligent adjustment</translation>
    </message>
    <message>
        <source>hardware_manual_adjustment</source>
        <translation>Manual adjustment</translation>
    </message>
    <message>
        <source>hardware_max_channel_count</source>
        <translation>Maximum channel count</translation>
    </message>
    <message>
        <source>hardware_os_support_hint</source>
        <translation>GPU acceleration is not available in Tarnwatch Client on Linux: video is decoded by the CPU. For more information, please refer to {0}FAQ{1}.</translation>
    </message>
    <message>
        <source>hardware_resolution_option</source>
        <translation>{0} included and above</translation>
    </message>
    <message>
        <source>hardware_setting_apply_hint</source>
        <translation>The modified settings will be applied after re-starting the player.</translation>
    </message>
    <message>
        <source>hardware_show_label</source>
        <translation>Label the video streams that are using GPU decoding on the screen</translation>
    </message>
    <message>
        <source>hardware_show_label_hint</source>
        <translation>Show</translation>
    </message>
    <message>
        <source>hardware_undetectable</source>
        <translation>Undetectable</translation>
    </message>
    <message>
        <source>hardware_unsupported_device_hint</source>
        <translation>This hardware device does not support GPU acceleration. For more information, please refer to {0}FAQ{1}.</translation>
    </message>
    <message>
        <source>helpbrowser_apptitle</source>
        <translation>Help</translation>
    </message>
    <message>
        <source>helpbrowser_error</source>
        <translation>Error</translation>
    </message>
    <message>
        <source>helpbrowser_font_extra_large</source>
        <translation>Extra Large</translation>
    </message>
    <message>
        <source>helpbrowser_font_large</source>
        <translation>Large</translation>
    </message>
    <message>
        <source>helpbrowser_font_normal</source>
        <translation>Normal</translation>
    </message>
    <message>
        <source>helpbrowser_font_size</source>
        <translation>Font size</translation>
    </message>
    <message>
        <source>helpbrowser_hbtoc</source>
        <translation>Contents</translation>
    </message>
    <message>
        <source>helpbrowser_help_from_hb</source>
        <translation>Offline</translation>
    </message>
    <message>
        <source>helpbrowser_help_from_ulvo</source>
        <translation>Online</translation>
    </message>
    <message>
        <source>helpbrowser_help_source</source>
        <translation>Source</translation>
    </message>
    <message>
        <source>helpbrowser_home</source>
        <translation>Home</translation>
    </message>
    <message>
        <source>helpbrowser_nextpage</source>
        <translation>Next page</translation>
    </message>
    <message>
        <source>helpbrowser_options</source>
        <translation>Options</translation>
    </message>
    <message>
        <source>helpbrowser_prevpage</source>
        <translation>Previous page</translation>
    </message>
    <message>
        <source>helpbrowser_search</source>
        <translation>Search</translation>
    </message>
    <message>
        <source>helpbrowser_search_results</source>
        <translation>Search results</translation>
    </message>
    <message>
        <source>helpbrowser_searching</source>
        <translation>Searching</translation>
    </message>
    <message>
        <source>helpbrowser_title</source>
        <translation>Help</translation>
    </message>
    <message>
        <source>helptoc_about</source>
        <translation>About</translation>
    </message>
    <message>
        <source>helptoc_acap</source>
        <translation>ACAP</translation>
    </message>
    <message>
        <source>helptoc_access_controller_advanced</source>
        <translation>Advanced</translation>
    </message>
    <message>
        <source>helptoc_access_controller_list</source>
        <translation>Controllers</translation>
    </message>
    <message>
        <source>helptoc_access_controller_logcenter</source>
        <translation>Log Center</translation>
    </message>
    <message>
        <source>helptoc_access_rule</source>
        <translation>Access rule</translation>
    </message>
    <message>
        <source>helptoc_account</source>
        <translation>Account</translation>
    </message>
    <message>
        <source>helptoc_action_rule</source>
        <translation>Action Rule</translation>
    </message>
    <message>
        <source>helptoc_action_rule_list</source>
        <translation>Action rule list</translation>
    </message>
    <message>
        <source>helptoc_advance</source>
        <translation>Advance</translation>
    </message>
    <message>
        <source>helptoc_advanced</source>
        <translation>Advanced</translation>
    </message>
    <message>
        <source>helptoc_advanced_tab_addons</source>
        <translation>Add-ons</translation>
    </message>
    <message>
        <source>helptoc_alert_history</source>
        <translation>History</translation>
    </message>
    <message>
        <source>helptoc_alert_panel</source>
        <translation>Alert Panel</translation>
    </message>
    <message>
        <source>helptoc_alert_title</source>
        <translation>Alert</translation>
    </message>
    <message>
        <source>helptoc_application</source>
        <translation>Application</translation>
    </message>
    <message>
        <source>helptoc_arch_settings</source>
        <translation>Archive settings</translation>
    </message>
    <message>
        <source>helptoc_audio_output</source>
        <translation>Audio output</translation>
    </message>
    <message>
        <source>helptoc_audio_pattern</source>
        <translation>Audio Pattern</translation>
    </message>
    <message>
        <source>helptoc_axis_access_controller</source>
        <translation>Axis Door Controller</translation>
    </message>
    <message>
        <source>helptoc_backup_and_restore</source>
        <translation>Backup and Restore</translation>
    </message>
    <message>
        <source>helptoc_camera_advanced</source>
        <translation>Advanced</translation>
    </message>
    <message>
        <source>helptoc_camera_general</source>
        <translation>General</translation>
    </message>
    <message>
        <source>helptoc_camera_group</source>
        <translation>Group</translation>
    </message>
    <message>
        <source>helptoc_camera_guard</source>
        <translation>Camera Guard</translation>
    </message>
    <message>
        <source>helptoc_camera_management</source>
        <translation>Management</translation>
    </message>
    <message>
        <source>helptoc_camera_preset</source>
        <translation>Preset</translation>
    </message>
    <message>
        <source>helptoc_camera_preview</source>
        <translation>Preview</translation>
    </message>
    <message>
        <source>helptoc_camera_profile</source>
        <translation>Profile</translation>
    </message>
    <message>
        <source>helptoc_camera_recording</source>
        <translation>Recording</translation>
    </message>
    <message>
        <source>helptoc_camera_settings</source>
        <translation>Settings</translation>
    </message>
    <message>
        <source>helptoc_camera_video</source>
        <translation>Video</translation>
    </message>
    <message>
        <source>helptoc_card_holder</source>
        <translation>Card holder</translation>
    </message>
    <message>
        <source>helptoc_central_management</source>
        <translation>CMS</translation>
    </message>
    <message>
        <source>helptoc_centralized</source>
        <translation>Centralized</translation>
    </message>
    <message>
        <source>helptoc_check_updates</source>
        <translation>Check updates</translation>
    </message>
    <message>
        <source>helptoc_client_management</source>
        <translation>Client Management</translation>
    </message>
    <message>
        <source>helptoc_cms_advanced</source>
        <translation>CMS advanced</translation>
    </message>
    <message>
        <source>helptoc_codec_licenses</source>
        <translation>Codec licenses</translation>
    </message>
    <message>
        <source>helptoc_common_download</source>
        <translation>Download</translation>
    </message>
    <message>
        <source>helptoc_common_iomodule</source>
        <translation>I/O Module</translation>
    </message>
    <message>
        <source>helptoc_compatibility</source>
        <translation>Compatibility</translation>
    </message>
    <message>
        <source>helptoc_configure_camera</source>
        <translation>Configure camera</translation>
    </message>
    <message>
        <source>helptoc_configure_iomodule</source>
        <translation>Configure I/O module</translation>
    </message>
    <message>
        <source>helptoc_connected_clients</source>
        <translation>Connected Clients</translation>
    </message>
    <message>
        <source>helptoc_desktop</source>
        <translation>Desktop</translation>
    </message>
    <message>
        <source>helptoc_device</source>
        <translation>Device</translation>
    </message>
    <message>
        <source>helptoc_device_info</source>
        <translation>Device Information</translation>
    </message>
    <message>
        <source>helptoc_rigbook</source>
        <translation>Rigbook</translation>
    </message>
    <message>
        <source>helptoc_device_setting</source>
        <translation>Device setting</translation>
    </message>
    <message>
        <source>helptoc_digital_output</source>
        <translation>Digital Output</translation>
    </message>
    <message>
        <source>helptoc_edge_recording</source>
        <translation>Edge recording</translation>
    </message>
    <message>
        <source>helptoc_edit_device_output</source>
        <translation>Edit device output</translation>
    </message>
    <message>
        <source>helptoc_edit_event_detection</source>
        <translation>Edit event detection</translation>
    </message>
    <message>
        <source>helptoc_edit_fisheye_dewarping</source>
        <translation>Fisheye Dewarping</translation>
    </message>
    <message>
        <source>helptoc_edit_intercom</source>
        <translation>Intercom</translation>
    </message>
    <message>
        <source>helptoc_edit_optimization</source>
        <translation>Optimization</translation>
    </message>
    <message>
        <source>helptoc_edit_ptz_control</source>
        <translation>PTZ Control</translation>
    </message>
    <message>
        <source>helptoc_email_notification</source>
        <translation>Email notification</translation>
    </message>
    <message>
        <source>helptoc_emap</source>
        <translation>E-Map</translation>
    </message>
    <message>
        <source>helptoc_emap_list</source>
        <translation>E-Map List</translation>
    </message>
    <message>
        <source>helptoc_emap_viewer</source>
        <translation>E-Map Viewer</translation>
    </message>
    <message>
        <source>helptoc_event</source>
        <translation>Event</translation>
    </message>
    <message>
        <source>helptoc_event_player</source>
        <translation>Event player</translation>
    </message>
    <message>
        <source>helptoc_export_event</source>
        <translation>Export event</translation>
    </message>
    <message>
        <source>helptoc_failover_server</source>
        <translation>Failover server</translation>
    </message>
    <message>
        <source>helptoc_failover_setting</source>
        <translation>Failover setting</translation>
    </message>
    <message>
        <source>helptoc_general</source>
        <translation>General</translation>
    </message>
    <message>
        <source>helptoc_get_stream_path</source>
        <translation>Get stream path</translation>
    </message>
    <message>
        <source>helptoc_home_mode</source>
        <translation>Home Mode</translation>
    </message>
    <message>
        <source>helptoc_intercom_access_log</source>
        <translation>Intercom access log</translation>
    </message>
    <message>
        <source>helptoc_io_port</source>
        <translation>I/O port</translation>
    </message>
    <message>
        <source>helptoc_ip_camera</source>
        <translation>IP Camera</translation>
    </message>
    <message>
        <source>helptoc_joystick</source>
        <translation>Joystick control</translation>
    </message>
    <message>
        <source>helptoc_live_view</source>
        <translation>Live View</translation>
    </message>
    <message>
        <source>helptoc_liveview_analytics</source>
        <translation>Live View Analytics</translation>
    </message>
    <message>
        <source>helptoc_liveview_analytics_setting</source>
        <translation>Video Analytics</translation>
    </message>
    <message>
        <source>helptoc_liveview_settings</source>
        <translation>Live View Settings</translation>
    </message>
    <message>
        <source>helptoc_local_display</source>
        <translation>Local Display</translation>
    </message>
    <message>
        <source>helptoc_log</source>
        <translation>Log</translation>
    </message>
    <message>
        <source>helptoc_messages</source>
        <translation>Messages</translation>
    </message>
    <message>
        <source>helptoc_messages_all</source>
        <translation>Messages all</translation>
    </message>
    <message>
        <source>helptoc_migration</source>
        <translation>Migration</translation>
    </message>
    <message>
        <source>helptoc_monitor_liveview</source>
        <translation>Monitor live view</translation>
    </message>
    <message>
        <source>helptoc_motion_detection</source>
        <translation>Motion detection</translation>
    </message>
    <message>
        <source>helptoc_mount_event</source>
        <translation>Mount event</translation>
    </message>
    <message>
        <source>helptoc_notification</source>
        <translation>Notification</translation>
    </message>
    <message>
        <source>helptoc_notification_advanced</source>
        <translation>Notification advanced</translation>
    </message>
    <message>
        <source>helptoc_notification_setting</source>
        <translation>Notification setting</translation>
    </message>
    <message>
        <source>helptoc_open_source_license</source>
        <translation>Open source license</translation>
    </message>
    <message>
        <source>helptoc_options</source>
        <translation>Options</translation>
    </message>
    <message>
        <source>helptoc_options_account</source>
        <translation>Account</translation>
    </message>
    <message>
        <source>helptoc_options_advanced</source>
        <translation>Options advanced</translation>
    </message>
    <message>
        <source>helptoc_options_description</source>
        <translation>Options description</translation>
    </message>
    <message>
        <source>helptoc_options_others</source>
        <translation>Others</translation>
    </message>
    <message>
        <source>helptoc_pir</source>
        <translation>PIR</translation>
    </message>
    <message>
        <source>helptoc_privilege</source>
        <translation>Privilege</translation>
    </message>
    <message>
        <source>helptoc_privilege_profile</source>
        <translation>Privilege Profile</translation>
    </message>
    <message>
        <source>helptoc_ptz_advanced</source>
        <translation>PTZ advanced</translation>
    </message>
    <message>
        <source>helptoc_pushservice_notification</source>
        <translation>Push service notification</translation>
    </message>
    <message>
        <source>helptoc_recording</source>
        <translation>Recording</translation>
    </message>
    <message>
        <source>helptoc_recording_advanced</source>
        <translation>Advanced Recording</translation>
    </message>
    <message>
        <source>helptoc_recording_list</source>
        <translation>Recording list</translation>
    </message>
    <message>
        <source>helptoc_recording_server</source>
        <translation>Recording server</translation>
    </message>
    <message>
        <source>helptoc_recording_storage</source>
        <translation>Recording storage</translation>
    </message>
    <message>
        <source>helptoc_rule_history</source>
        <translation>Rule history</translation>
    </message>
    <message>
        <source>helptoc_schedule</source>
        <translation>Schedule</translation>
    </message>
    <message>
        <source>helptoc_send_log</source>
        <translation>Send log</translation>
    </message>
    <message>
        <source>helptoc_server</source>
        <translation>Server</translation>
    </message>
    <message>
        <source>helptoc_service</source>
        <translation>Service</translation>
    </message>
    <message>
        <source>helptoc_smartsearch</source>
        <translation>Smart Search</translation>
    </message>
    <message>
        <source>helptoc_sms_notification</source>
        <translation>SMS notification</translation>
    </message>
    <message>
        <source>helptoc_snapshot</source>
        <translation>Snapshot</translation>
    </message>
    <message>
        <source>helptoc_snapshot_advanced</source>
        <translation>Advanced</translation>
    </message>
    <message>
        <source>helptoc_snapshot_editor</source>
        <translation>Snapshot Editor</translation>
    </message>
    <message>
        <source>helptoc_snapshot_list</source>
        <translation>Snapshot List</translation>
    </message>
    <message>
        <source>helptoc_tq_help_description</source>
        <translation>Tarnwatch help description</translation>
    </message>
    <message>
        <source>helptoc_tarnwatch</source>
        <translation>Tarnwatch</translation>
    </message>
    <message>
        <source>helptoc_tarnwatch_desktop</source>
        <translation>Tarnwatch Desktop</translation>
    </message>
    <message>
        <source>helptoc_ulvomark_legal</source>
        <translation>Ulvomark legal</translation>
    </message>
    <message>
        <source>helptoc_system_setting</source>
        <translation>System</translation>
    </message>
    <message>
        <source>helptoc_tampering</source>
        <translation>Tampering</translation>
    </message>
    <message>
        <source>helptoc_timeline</source>
        <translation>Timeline</translation>
    </message>
    <message>
        <source>helptoc_tray_menu_options</source>
        <translation>Tray menu options</translation>
    </message>
    <message>
        <source>helptoc_trigger_alarm</source>
        <translation>Trigger alarm</translation>
    </message>
    <message>
        <source>helptoc_trigger_audio</source>
        <translation>Trigger audio</translation>
    </message>
    <message>
        <source>helptoc_trigger_digital_input</source>
        <translation>Digital Input</translation>
    </message>
    <message>
        <source>helptoc_two_way_audio</source>
        <translation>Two-Way Audio</translation>
    </message>
    <message>
        <source>helptoc_user</source>
        <translation>User</translation>
    </message>
    <message>
        <source>helptoc_user_list</source>
        <translation>User List</translation>
    </message>
    <message>
        <source>helptoc_user_setting</source>
        <translation>User setting</translation>
    </message>
    <message>
        <source>helptoc_viewdeck</source>
        <translation>Viewdeck</translation>
    </message>
    <message>
        <source>helptoc_work_timeline</source>
        <translation>Work timeline</translation>
    </message>
    <message>
        <source>home_mode_address</source>
        <translation>Location</translation>
    </message>
    <message>
        <source>home_mode_all_action_rules</source>
        <translation>All action rules</translation>
    </message>
    <message>
        <source>home_mode_applied_devices</source>
        <translation>Applied Devices</translation>
    </message>
    <message>
        <source>home_mode_applied_devices_info</source>
        <translation>The cameras and I/O modules that follow the Home Mode settings below.</translation>
    </message>
    <message>
        <source>home_mode_at_least_enable_one_setting</source>
        <translation>You must enable at least one system setting.</translation>
    </message>
    <message>
        <source>home_mode_binding_devices</source>
        <translation>Binding devices</translation>
    </message>
    <message>
        <source>home_mode_desc_action_rule</source>
        <translation>Description action rule</translation>
    </message>
    <message>
        <source>home_mode_desc_notification</source>
        <translation>Description notification</translation>
    </message>
    <message>
        <source>home_mode_desc_recording_schedule</source>
        <translation>Description recording schedule</translation>
    </message>
    <message>
        <source>home_mode_desc_stream_profile</source>
        <translation>Description stream profile</translation>
    </message>
    <message>
        <source>home_mode_devices</source>
        <translation>devices</translation>
    </message>
    <message>
        <source>home_mode_disable_reason</source>
        <translation>Disabled by</translation>
    </message>
    <message>
        <source>home_mode_enable_action_rule_setting</source>
        <translation>Enable the setting of action rule</translation>
    </message>
    <message>
        <source>home_mode_enable_notification_setting</source>
        <translation>Enable the setting of notification</translation>
    </message>
    <message>
        <source>home_mode_enable_reason</source>
        <translation>Enabled by</translation>
    </message>
    <message>
        <source>home_mode_enable_recording_setting</source>
        <translation>Enable the setting of recording</translation>
    </message>
    <message>
        <source>home_mode_enable_sche_switch</source>
        <translation>Enable schedule switching</translation>
    </message>
    <message>
        <source>home_mode_enable_stream_profile_setting</source>
        <translation>Enable the setting of stream profile</translation>
    </message>
    <message>
        <source>home_mode_enabled_custom_setting</source>
        <translation>Enabled customized settings</translation>
    </message>
    <message>
        <source>home_mode_enabled_custom_setting_intro</source>
        <translation>You can choose the customized settings to be applied when entering Home Mode.</translation>
    </message>
    <message>
        <source>home_mode_enter_home_mode</source>
        <translation>Enter Home Mode</translation>
    </message>
    <message>
        <source>home_mode_geofence</source>
        <translation>Geofence</translation>
    </message>
    <message>
        <source>home_mode_geofence_binding_device</source>
        <translation>Bound Geofence Devices</translation>
    </message>
    <message>
        <source>home_mode_geofence_guide_intro</source>
        <translation>You can turn on &lt;b&gt;Geofence&lt;/b&gt; in &lt;b&gt;Lumeye&lt;/b&gt; on your mobile device to switch to &lt;b&gt;Home Mode&lt;/b&gt; automatically when entering or leaving a geofence.</translation>
    </message>
    <message>
        <source>home_mode_geofence_guide_mobile_setting</source>
        <translation>Geofence guide mobile setting</translation>
    </message>
    <message>
        <source>home_mode_home_mode</source>
        <translation>Home Mode</translation>
    </message>
    <message>
        <source>home_mode_home_mode_description</source>
        <translation>Home mode description</translation>
    </message>
    <message>
        <source>home_mode_leave_home_mode</source>
        <translation>Leave Home Mode</translation>
    </message>
    <message>
        <source>home_mode_localdisplay_map_not_support_hint</source>
        <translation>Local display map not support</translation>
    </message>
    <message>
        <source>home_mode_manual_switch</source>
        <translation>Manual switch</translation>
    </message>
    <message>
        <source>home_mode_manual_switch_hint</source>
        <translation>Switching to Home Mode may affect current recording schedules, notification, streaming profiles, and action rule settings. Are you sure you want to continue?</translation>
    </message>
    <message>
        <source>home_mode_next_disable_time</source>
        <translation>Disabled time</translation>
    </message>
    <message>
        <source>home_mode_next_enable_time</source>
        <translation>Enabled time</translation>
    </message>
    <message>
        <source>home_mode_no_hint_when_manual_switch</source>
        <translation>Do not show reminders when switching modes</translation>
    </message>
    <message>
        <source>home_mode_notify_setting_info</source>
        <translation>Notification setting information</translation>
    </message>
    <message>
        <source>home_mode_other_events</source>
        <translation>Other events</translation>
    </message>
    <message>
        <source>home_mode_other_events_info</source>
        <translation>Other events information</translation>
    </message>
    <message>
        <source>home_mode_profile_mask_hint</source>
        <translation>Please go to the {0}General{1} tab to enable this profile.</translation>
    </message>
    <message>
        <source>home_mode_radius</source>
        <translation>Radius</translation>
    </message>
    <message>
        <source>home_mode_sche_not_enabled</source>
        <translation>Schedule not enabled</translation>
    </message>
    <message>
        <source>home_mode_sche_settings</source>
        <translation>Schedule settings</translation>
    </message>
    <message>
        <source>home_mode_sche_switch_directions</source>
        <translation>You can enable schedule switching if you want to switch to Home Mode according to a fixed schedule.</translation>
    </message>
    <message>
        <source>home_mode_search_position_failed</source>
        <translation>Cannot find this location on the map.</translation>
    </message>
    <message>
        <source>home_mode_set_geofence</source>
        <translation>Set Geofence</translation>
    </message>
    <message>
        <source>home_mode_set_position</source>
        <translation>Set position</translation>
    </message>
    <message>
        <source>home_mode_trigger_delay</source>
        <translation>Trigger delay</translation>
    </message>
    <message>
        <source>home_mode_unbind</source>
        <translation>Unbind</translation>
    </message>
    <message>
        <source>home_mode_unbind_all</source>
        <translation>Unbind All</translation>
    </message>
    <message>
        <source>home_mode_unbind_hint</source>
        <translation>Are you sure you want to unbind?</translation>
    </message>
    <message>
        <source>home_mode_wifi_ssid</source>
        <translation>Wi-Fi SSID</translation>
    </message>
    <message>
        <source>image_selector_default_wallpaper</source>
        <translation>Default wallpaper</translation>
    </message>
    <message>
        <source>image_selector_error_not_an_image</source>
        <translation>The selected file is not an image.</translation>
    </message>
    <message>
        <source>image_selector_folder_empty</source>
        <translation>There are no images yet.</translation>
    </message>
    <message>
        <source>image_selector_history</source>
        <translation>History</translation>
    </message>
    <message>
        <source>image_selector_my_image</source>
        <translation>My image</translation>
    </message>
    <message>
        <source>image_selector_source_upload</source>
        <translation>Upload</translation>
    </message>
    <message>
        <source>image_selector_title_upload_local</source>
        <translation>Upload an image from this computer</translation>
    </message>
    <message>
        <source>image_selector_user_file_upload_fail</source>
        <translation>Failed to upload the file. Please check your network connection.</translation>
    </message>
    <message>
        <source>install_alias</source>
        <translation>Alias</translation>
    </message>
    <message>
        <source>install_customized_login_at</source>
        <translation>Customized login at</translation>
    </message>
    <message>
        <source>install_customized_settings_title</source>
        <translation>Customized settings</translation>
    </message>
    <message>
        <source>install_customized_settings_title_no_alias</source>
        <translation>Customized settings title no alias</translation>
    </message>
    <message>
        <source>install_enable_customized_alias</source>
        <translation>Enable customized alias</translation>
    </message>
    <message>
        <source>install_enable_customized_http</source>
        <translation>Enable customized HTTP</translation>
    </message>
    <message>
        <source>install_enable_customized_https</source>
        <translation>Enable customized HTTPS</translation>
    </message>
    <message>
        <source>install_event_bkg_upgrade_hint</source>
        <translation>Event background upgrade</translation>
    </message>
    <message>
        <source>install_incompatibility_check_hint</source>
        <translation>Incompatibility check</translation>
    </message>
    <message>
        <source>install_incompatibility_checkbox</source>
        <translation>Incompatibility checkbox</translation>
    </message>
    <message>
        <source>install_installation_settings</source>
        <translation>Installation settings</translation>
    </message>
    <message>
        <source>install_wizard_door_privilege_move_hint</source>
        <translation>Door privilege move</translation>
    </message>
    <message>
        <source>install_wizard_imcompatible_psia_hint</source>
        <translation>Incompatible PSIA</translation>
    </message>
    <message>
        <source>install_wizard_imcompatible_vd_hint</source>
        <translation>Incompatible Viewdeck</translation>
    </message>
    <message>
        <source>install_wizard_unsupport_vdmini_hint</source>
        <translation>Unsupported Viewdeck mini</translation>
    </message>
    <message>
        <source>install_wizard_upgrade_hint</source>
        <translation>Upgrade</translation>
    </message>
    <message>
        <source>install_wizard_upgrade_label</source>
        <translation>Upgrade</translation>
    </message>
    <message>
        <source>install_wizard_upgrade_title</source>
        <translation>Upgrade</translation>
    </message>
    <message>
        <source>install_wizard_vdmini_pair_mode_obsolete_hint</source>
        <translation>Viewdeck mini pair mode obsolete</translation>
    </message>
    <message>
        <source>iomodule_add_iomodule</source>
        <translation>Add I/O Module Wizard</translation>
    </message>
    <message>
        <source>iomodule_all_events</source>
        <translation>All events</translation>
    </message>
    <message>
        <source>iomodule_camera_pairing</source>
        <translation>Camera Pairing</translation>
    </message>
    <message>
        <source>iomodule_confirm_delete_iomodule</source>
        <translation>Are you sure you want to delete the selected I/O module?</translation>
    </message>
    <message>
        <source>iomodule_confirm_device_setting</source>
        <translation>Please make sure you have configured the related settings on the web-based interface of your I/O module before you enable this option.</translation>
    </message>
    <message>
        <source>iomodule_edit_iomodule</source>
        <translation>Edit I/O module</translation>
    </message>
    <message>
        <source>iomodule_iomodule_auto_search_btn</source>
        <translation>Auto search button</translation>
    </message>
    <message>
        <source>iomodule_iomodule_autosearch_fail_msg</source>
        <translation>I/O module search failed. Please check the network setting, or try again later.</translation>
    </message>
    <message>
        <source>iomodule_iomodule_autosearch_title</source>
        <translation>I/O Module Search Result</translation>
    </message>
    <message>
        <source>iomodule_iomodule_supported_upnp</source>
        <translation>Supported UPnP</translation>
    </message>
    <message>
        <source>iomodule_iomodule_triggering</source>
        <translation>Triggering</translation>
    </message>
    <message>
        <source>iomodule_iomodules</source>
        <translation>I/O module</translation>
    </message>
    <message>
        <source>iomodule_ioport_total_count</source>
        <translation>I/O port total count</translation>
    </message>
    <message>
        <source>iomodule_ioports</source>
        <translation>I/O ports</translation>
    </message>
    <message>
        <source>iomodule_keep_original_iomodule_settings</source>
        <translation>Keep original I/O module settings</translation>
    </message>
    <message>
        <source>iomodule_log_actived</source>
        <translation>Log activated</translation>
    </message>
    <message>
        <source>iomodule_log_deactivated</source>
        <translation>Log deactivated</translation>
    </message>
    <message>
        <source>iomodule_log_history</source>
        <translation>History</translation>
    </message>
    <message>
        <source>iomodule_log_title</source>
        <translation>Log</translation>
    </message>
    <message>
        <source>iomodule_no_iomodule_found</source>
        <translation>No I/O module available.</translation>
    </message>
    <message>
        <source>iomodule_no_iomodule_tip</source>
        <translation>Please {0}add{1} I/O module to safeguard your environment with Tarnwatch.</translation>
    </message>
    <message>
        <source>iomodule_port_active</source>
        <translation>Activated</translation>
    </message>
    <message>
        <source>iomodule_port_deactivate</source>
        <translation>Deactivated</translation>
    </message>
    <message>
        <source>iomodule_port_settings</source>
        <translation>Port settings</translation>
    </message>
    <message>
        <source>iomodule_set_relative_video_source</source>
        <translation>Set relative video source</translation>
    </message>
    <message>
        <source>joystick_button</source>
        <translation>Button</translation>
    </message>
    <message>
        <source>joystick_config_reset_default</source>
        <translation>Configuration reset default</translation>
    </message>
    <message>
        <source>joystick_detect_note</source>
        <translation>*Push the L+R buttons to switch to mouse mode.</translation>
    </message>
    <message>
        <source>joystick_detect_note_2</source>
        <translation>*Push the L+R buttons to switch to joystick mode.</translation>
    </message>
    <message>
        <source>joystick_edit_joystick</source>
        <translation>Edit joystick</translation>
    </message>
    <message>
        <source>joystick_export_complete</source>
        <translation>Joystick configuration is exported.</translation>
    </message>
    <message>
        <source>joystick_export_dest_describe</source>
        <translation>Export destination</translation>
    </message>
    <message>
        <source>joystick_import_complete</source>
        <translation>Joystick configuration is imported.</translation>
    </message>
    <message>
        <source>joystick_joystick</source>
        <translation>Joystick</translation>
    </message>
    <message>
        <source>joystick_joystick_control</source>
        <translation>Joystick control</translation>
    </message>
    <message>
        <source>joystick_msg_pluged</source>
        <translation>{0} is plugged in.</translation>
    </message>
    <message>
        <source>joystick_msg_snapshot_fail</source>
        <translation>The snapshot could not be taken.</translation>
    </message>
    <message>
        <source>joystick_msg_unpluged</source>
        <translation>{0} is unplugged.</translation>
    </message>
    <message>
        <source>joystick_opt_fix_aspect_ratio_switch</source>
        <translation>Fixed aspect ratio</translation>
    </message>
    <message>
        <source>joystick_opt_full_screen_switch</source>
        <translation>Full screen</translation>
    </message>
    <message>
        <source>joystick_opt_next_preset</source>
        <translation>Next preset</translation>
    </message>
    <message>
        <source>joystick_opt_no_action</source>
        <translation>Please choose an action</translation>
    </message>
    <message>
        <source>joystick_opt_pause_resume</source>
        <translation>Pause/Resume</translation>
    </message>
    <message>
        <source>joystick_opt_previous_preset</source>
        <translation>Previous preset</translation>
    </message>
    <message>
        <source>joystick_opt_select_channel</source>
        <translation>Enable/Disable PTZ control</translation>
    </message>
    <message>
        <source>joystick_opt_setting</source>
        <translation>Joystick settings</translation>
    </message>
    <message>
        <source>joystick_opt_show_hide_info</source>
        <translation>Show/Hide information</translation>
    </message>
    <message>
        <source>joystick_opt_single_multi_layout_switch</source>
        <translation>Single/Multiple layouts</translation>
    </message>
    <message>
        <source>joystick_opt_start</source>
        <translation>Start</translation>
    </message>
    <message>
        <source>joystick_opt_to_patrol</source>
        <translation>Patrol</translation>
    </message>
    <message>
        <source>joystick_opt_to_preset</source>
        <translation>Preset</translation>
    </message>
    <message>
        <source>joystick_pt_speed_control</source>
        <translation>PT Speed Control</translation>
    </message>
    <message>
        <source>joystick_schematic_diagram</source>
        <translation>Schematic diagram</translation>
    </message>
    <message>
        <source>joystick_setting_note</source>
        <translation>Press and hold for three seconds to open/close joystick settings</translation>
    </message>
    <message>
        <source>joystick_snapshot_path_seetting</source>
        <translation>Snapshot path setting</translation>
    </message>
    <message>
        <source>joystick_speed_control_amplitude</source>
        <translation>According to the amplitude of the joystick</translation>
    </message>
    <message>
        <source>joystick_speed_control_fix_tip</source>
        <translation>Speed control fix</translation>
    </message>
    <message>
        <source>joystick_speed_control_fixed</source>
        <translation>Fixed</translation>
    </message>
    <message>
        <source>joystick_to_patrol_note</source>
        <translation>To patrol</translation>
    </message>
    <message>
        <source>joystick_to_preset_note</source>
        <translation>To preset</translation>
    </message>
    <message>
        <source>ldap_error_ldap_gid_already_exists</source>
        <translation>GID already exists</translation>
    </message>
    <message>
        <source>ldap_error_ldap_groupname_already_exists</source>
        <translation>Group name already exists</translation>
    </message>
    <message>
        <source>ldap_error_ldap_insufficient_access</source>
        <translation>Insufficient access</translation>
    </message>
    <message>
        <source>ldap_error_ldap_invalid_credentials</source>
        <translation>Invalid credentials</translation>
    </message>
    <message>
        <source>ldap_error_ldap_invalid_dn_syntax</source>
        <translation>Invalid DN syntax</translation>
    </message>
    <message>
        <source>ldap_error_ldap_no_such_object</source>
        <translation>No such object</translation>
    </message>
    <message>
        <source>ldap_error_ldap_operations_error</source>
        <translation>Operations error</translation>
    </message>
    <message>
        <source>ldap_error_ldap_protocol_error</source>
        <translation>Protocol error</translation>
    </message>
    <message>
        <source>ldap_error_ldap_server_not_support</source>
        <translation>Server not support</translation>
    </message>
    <message>
        <source>ldap_error_ldap_timelimit_exceeded</source>
        <translation>Time limit exceeded</translation>
    </message>
    <message>
        <source>ldap_error_ldap_uid_already_exists</source>
        <translation>UID already exists</translation>
    </message>
    <message>
        <source>ldap_error_ldap_username_already_exists</source>
        <translation>User name already exists</translation>
    </message>
    <message>
        <source>liveview_alert_alert_hint</source>
        <translation>Alert Reminder</translation>
    </message>
    <message>
        <source>liveview_alert_alert_preview</source>
        <translation>Preview</translation>
    </message>
    <message>
        <source>liveview_alert_alert_preview_camera</source>
        <translation>Preview camera</translation>
    </message>
    <message>
        <source>liveview_alert_alert_preview_transaction</source>
        <translation>Preview transaction</translation>
    </message>
    <message>
        <source>liveview_alert_alert_red_frame</source>
        <translation>Red frame</translation>
    </message>
    <message>
        <source>liveview_alert_alert_red_frame_flash</source>
        <translation>Red frame flash</translation>
    </message>
    <message>
        <source>liveview_alert_check_cam_connection</source>
        <translation>Check camera connection</translation>
    </message>
    <message>
        <source>liveview_alert_enable_beep</source>
        <translation>Enable beep</translation>
    </message>
    <message>
        <source>liveview_alert_enable_frame_flash</source>
        <translation>Enable frame flash</translation>
    </message>
    <message>
        <source>liveview_alert_enable_frame_hint</source>
        <translation>Enable frame</translation>
    </message>
    <message>
        <source>liveview_alert_enable_icon_flash</source>
        <translation>Enable icon flash</translation>
    </message>
    <message>
        <source>liveview_alert_enable_liveview_popout</source>
        <translation>Enable live view pop-up</translation>
    </message>
    <message>
        <source>liveview_alert_history</source>
        <translation>History</translation>
    </message>
    <message>
        <source>liveview_alert_history_archives</source>
        <translation>History archives</translation>
    </message>
    <message>
        <source>liveview_alert_log_rot_by_date</source>
        <translation>Log rotation by date</translation>
    </message>
    <message>
        <source>liveview_alert_management</source>
        <translation>Management</translation>
    </message>
    <message>
        <source>liveview_alert_no_quota_record_manually</source>
        <translation>The recording archive of this camera has reached its quota limit. Please change your @LTS@b@GTS@Archive Rotation Settings@LTS@/b@GTS@ to record manually.</translation>
    </message>
    <message>
        <source>liveview_alert_popout_max_num</source>
        <translation>Pop-up maximum number</translation>
    </message>
    <message>
        <source>liveview_alert_rec_rot_by_date</source>
        <translation>Recording rotation by date</translation>
    </message>
    <message>
        <source>liveview_alert_rec_rot_by_date_tip</source>
        <translation>Recording rotation by date</translation>
    </message>
    <message>
        <source>liveview_alert_rec_rot_by_space</source>
        <translation>Recording rotation by space</translation>
    </message>
    <message>
        <source>liveview_alert_rec_rot_larger_warning</source>
        <translation>The storage time of history recordings can not larger than the storage time of history logs.</translation>
    </message>
    <message>
        <source>liveview_alert_tip_adjust_bound</source>
        <translation>Adjust bound</translation>
    </message>
    <message>
        <source>liveview_alert_tip_enable_analytics_by_edit_btn</source>
        <translation>Enable analytics by edit button</translation>
    </message>
    <message>
        <source>liveview_alert_tip_enable_event_by_edit_btn</source>
        <translation>Enable event by edit button</translation>
    </message>
    <message>
        <source>liveview_alert_tip_enable_event_in_camera_edit</source>
        <translation>Enable event in camera edit</translation>
    </message>
    <message>
        <source>liveview_alert_tip_set_analytics_in_camera</source>
        <translation>Set analytics in camera</translation>
    </message>
    <message>
        <source>liveview_alert_unviewed</source>
        <translation>Unviewed</translation>
    </message>
    <message>
        <source>liveview_alert_viewed</source>
        <translation>Viewed</translation>
    </message>
    <message>
        <source>liveview_analytics_alert_panel</source>
        <translation>Alert Panel</translation>
    </message>
    <message>
        <source>liveview_analytics_alert_panel_empty_hint</source>
        <translation>There are no alerts.</translation>
    </message>
    <message>
        <source>liveview_analytics_alert_title</source>
        <translation>Alert</translation>
    </message>
    <message>
        <source>liveview_analytics_alerts</source>
        <translation>Alerts</translation>
    </message>
    <message>
        <source>liveview_analytics_all_types</source>
        <translation>All types</translation>
    </message>
    <message>
        <source>liveview_analytics_analytics_chart</source>
        <translation>Analytics chart</translation>
    </message>
    <message>
        <source>liveview_analytics_analytics_player</source>
        <translation>Analytics player</translation>
    </message>
    <message>
        <source>liveview_analytics_analytics_status</source>
        <translation>Analytics status</translation>
    </message>
    <message>
        <source>liveview_analytics_analytics_type</source>
        <translation>Analytics type</translation>
    </message>
    <message>
        <source>liveview_analytics_archive</source>
        <translation>Archive</translation>
    </message>
    <message>
        <source>liveview_analytics_beep_when_detected</source>
        <translation>Beep when detected</translation>
    </message>
    <message>
        <source>liveview_analytics_clear_all</source>
        <translation>Clear All </translation>
    </message>
    <message>
        <source>liveview_analytics_counting_type</source>
        <translation>Counting type</translation>
    </message>
    <message>
        <source>liveview_analytics_detection_zone</source>
        <translation>Detection zone</translation>
    </message>
    <message>
        <source>liveview_analytics_display_counting_line</source>
        <translation>Display counting line</translation>
    </message>
    <message>
        <source>liveview_analytics_display_tracking_lines</source>
        <translation>Display tracking lines</translation>
    </message>
    <message>
        <source>liveview_analytics_display_virtual_fences</source>
        <translation>Display virtual fences</translation>
    </message>
    <message>
        <source>liveview_analytics_display_virtual_zones</source>
        <translation>Display virtual zones</translation>
    </message>
    <message>
        <source>liveview_analytics_edit_liveview_analytics</source>
        <translation>Edit live view analytics</translation>
    </message>
    <message>
        <source>liveview_analytics_enable_analytics</source>
        <translation>Enable analytics</translation>
    </message>
    <message>
        <source>liveview_analytics_forbiden_type</source>
        <translation>Forbidden type</translation>
    </message>
    <message>
        <source>liveview_analytics_frequency</source>
        <translation>Frequency</translation>
    </message>
    <message>
        <source>liveview_analytics_from_latest</source>
        <translation>From latest</translation>
    </message>
    <message>
        <source>liveview_analytics_history_back</source>
        <translation>Back</translation>
    </message>
    <message>
        <source>liveview_analytics_history_clear_all_confirm_msg</source>
        <translation>Are you sure you want to clear all the analytics history?</translation>
    </message>
    <message>
        <source>liveview_analytics_history_clear_confirm</source>
        <translation>Are you sure you want to clear the analytics history?</translation>
    </message>
    <message>
        <source>liveview_analytics_history_clear_filtered_confirm</source>
        <translation>Are you sure you want to clear the filtered analytics history?</translation>
    </message>
    <message>
        <source>liveview_analytics_history_empty_hint</source>
        <translation>History empty</translation>
    </message>
    <message>
        <source>liveview_analytics_history_title</source>
        <translation>History</translation>
    </message>
    <message>
        <source>liveview_analytics_not_configured</source>
        <translation>Not configured</translation>
    </message>
    <message>
        <source>liveview_analytics_object_size</source>
        <translation>Object size</translation>
    </message>
    <message>
        <source>liveview_analytics_one_way</source>
        <translation>One way</translation>
    </message>
    <message>
        <source>liveview_analytics_rec_delete_failed_because_upgrade_needed</source>
        <translation>Recording delete failed because upgrade needed</translation>
    </message>
    <message>
        <source>liveview_analytics_remove_analytics_notification</source>
        <translation>Remove analytics notification</translation>
    </message>
    <message>
        <source>liveview_analytics_select_all</source>
        <translation>Select all</translation>
    </message>
    <message>
        <source>liveview_analytics_sensitivity</source>
        <translation>Sensitivity</translation>
    </message>
    <message>
        <source>liveview_analytics_sensitivity_high</source>
        <translation>Sensitivity high</translation>
    </message>
    <message>
        <source>liveview_analytics_sensitivity_low</source>
        <translation>Sensitivity low</translation>
    </message>
    <message>
        <source>liveview_analytics_sensitivity_medium</source>
        <translation>Sensitivity medium</translation>
    </message>
    <message>
        <source>liveview_analytics_settings_empty_hint</source>
        <translation>Settings empty</translation>
    </message>
    <message>
        <source>liveview_analytics_show_tracking</source>
        <translation>Show tracking</translation>
    </message>
    <message>
        <source>liveview_analytics_simulation</source>
        <translation>Simulation</translation>
    </message>
    <message>
        <source>liveview_analytics_two_way</source>
        <translation>Two way</translation>
    </message>
    <message>
        <source>liveview_analytics_view_alerts</source>
        <translation>View alerts</translation>
    </message>
    <message>
        <source>liveview_analytics_within_minutes</source>
        <translation>Within minutes</translation>
    </message>
    <message>
        <source>liveview_audio_off</source>
        <translation>Audio off</translation>
    </message>
    <message>
        <source>liveview_audio_on</source>
        <translation>Audio on</translation>
    </message>
    <message>
        <source>liveview_auto_layout_hint</source>
        <translation>You cannot edit/delete the [auto] layout.</translation>
    </message>
    <message>
        <source>liveview_auto_pan</source>
        <translation>Auto pan</translation>
    </message>
    <message>
        <source>liveview_btn_switch_view</source>
        <translation>Switch view</translation>
    </message>
    <message>
        <source>liveview_dbclick_camera_note</source>
        <translation>Double-click camera</translation>
    </message>
    <message>
        <source>liveview_description</source>
        <translation>Description</translation>
    </message>
    <message>
        <source>liveview_digital_output</source>
        <translation>Digital output</translation>
    </message>
    <message>
        <source>liveview_digital_zoom_off</source>
        <translation>Digital zoom off</translation>
    </message>
    <message>
        <source>liveview_digital_zoom_on</source>
        <translation>Digital zoom on</translation>
    </message>
    <message>
        <source>liveview_display_panel</source>
        <translation>Display panel</translation>
    </message>
    <message>
        <source>liveview_fix_aspect_ratio</source>
        <translation>Fixed aspect ratio</translation>
    </message>
    <message>
        <source>liveview_instant_playback</source>
        <translation>Instant playback</translation>
    </message>
    <message>
        <source>liveview_layout_channel_split</source>
        <translation>Split</translation>
    </message>
    <message>
        <source>liveview_layout_not_support</source>
        <translation>This layout is not supported by {0}.</translation>
    </message>
    <message>
        <source>liveview_liveview_absolute_position</source>
        <translation>Absolute position</translation>
    </message>
    <message>
        <source>liveview_liveview_alert_layout_delete_last</source>
        <translation>Delete last</translation>
    </message>
    <message>
        <source>liveview_liveview_alert_layout_load_error</source>
        <translation>The alert layout could not be loaded.</translation>
    </message>
    <message>
        <source>liveview_liveview_alert_layout_name_empty</source>
        <translation>Name empty</translation>
    </message>
    <message>
        <source>liveview_liveview_alert_layout_name_exist</source>
        <translation>Name exist</translation>
    </message>
    <message>
        <source>liveview_liveview_alert_layout_name_limit</source>
        <translation>Name limit</translation>
    </message>
    <message>
        <source>liveview_liveview_analytics_alert_not_setup</source>
        <translation>Analytics alert not setup</translation>
    </message>
    <message>
        <source>liveview_liveview_analytics_enable_camera_desc</source>
        <translation>Analytics enable camera</translation>
    </message>
    <message>
        <source>liveview_liveview_browser_suggestion</source>
        <translation>Browser suggestion</translation>
    </message>
    <message>
        <source>liveview_liveview_camera_unavailable</source>
        <translation>Unavailable</translation>
    </message>
    <message>
        <source>liveview_liveview_confirm_layout_delete</source>
        <translation>Are you sure you want to delete this layout?</translation>
    </message>
    <message>
        <source>liveview_liveview_confirm_layout_save</source>
        <translation>The layout has been changed. Do you want to save it?</translation>
    </message>
    <message>
        <source>liveview_liveview_digital_zoom_in</source>
        <translation>Digital zoom in</translation>
    </message>
    <message>
        <source>liveview_liveview_digital_zoom_out</source>
        <translation>Digital zoom out</translation>
    </message>
    <message>
        <source>liveview_liveview_disable_analytics</source>
        <translation>Disable analytics</translation>
    </message>
    <message>
        <source>liveview_liveview_down</source>
        <translation>Down</translation>
    </message>
    <message>
        <source>liveview_liveview_drag_zoom</source>
        <translation>Drag zoom</translation>
    </message>
    <message>
        <source>liveview_liveview_enable_analytics</source>
        <translation>Enable analytics</translation>
    </message>
    <message>
        <source>liveview_liveview_focus</source>
        <translation>Focus</translation>
    </message>
    <message>
        <source>liveview_liveview_full_screen</source>
        <translation>Full screen (right-click to exit)</translation>
    </message>
    <message>
        <source>liveview_liveview_hide_cam_label</source>
        <translation>Hide information</translation>
    </message>
    <message>
        <source>liveview_liveview_home</source>
        <translation>Home</translation>
    </message>
    <message>
        <source>liveview_liveview_iris</source>
        <translation>Iris</translation>
    </message>
    <message>
        <source>liveview_liveview_layout</source>
        <translation>Layout</translation>
    </message>
    <message>
        <source>liveview_liveview_layout_HB_all</source>
        <translation>Hollebox all</translation>
    </message>
    <message>
        <source>liveview_liveview_layout_HB_localhost</source>
        <translation>Hollebox localhost</translation>
    </message>
    <message>
        <source>liveview_liveview_layout_HB_native</source>
        <translation>Hollebox native</translation>
    </message>
    <message>
        <source>liveview_liveview_layout_block</source>
        <translation>Channel</translation>
    </message>
    <message>
        <source>liveview_liveview_layout_blocks</source>
        <translation>Blocks</translation>
    </message>
    <message>
        <source>liveview_liveview_layout_camera_group</source>
        <translation>Camera Group</translation>
    </message>
    <message>
        <source>liveview_liveview_layout_config</source>
        <translation>Configure</translation>
    </message>
    <message>
        <source>liveview_liveview_layout_default</source>
        <translation>Set as default</translation>
    </message>
    <message>
        <source>liveview_liveview_layout_dlg_title</source>
        <translation>Dialog</translation>
    </message>
    <message>
        <source>liveview_liveview_layout_interval</source>
        <translation>Interval</translation>
    </message>
    <message>
        <source>liveview_liveview_layout_list_title</source>
        <translation>List</translation>
    </message>
    <message>
        <source>liveview_liveview_layout_name</source>
        <translation>Name</translation>
    </message>
    <message>
        <source>liveview_liveview_layout_name_limit</source>
        <translation>Name limit</translation>
    </message>
    <message>
        <source>liveview_liveview_layout_preview_snapshot</source>
        <translation>Preview</translation>
    </message>
    <message>
        <source>liveview_liveview_layout_preview_text</source>
        <translation>Text</translation>
    </message>
    <message>
        <source>liveview_liveview_layout_sequence</source>
        <translation>Sequence</translation>
    </message>
    <message>
        <source>liveview_liveview_layout_sequence_list</source>
        <translation>Sequence list</translation>
    </message>
    <message>
        <source>liveview_liveview_layout_tooltip_serverlist</source>
        <translation>Tooltip serverlist</translation>
    </message>
    <message>
        <source>liveview_liveview_layout_type</source>
        <translation>Type</translation>
    </message>
    <message>
        <source>liveview_liveview_layout_user_default</source>
        <translation>Set as my default</translation>
    </message>
    <message>
        <source>liveview_liveview_layout_win_title</source>
        <translation>Live View Layout Management</translation>
    </message>
    <message>
        <source>liveview_liveview_layouts</source>
        <translation>Layouts</translation>
    </message>
    <message>
        <source>liveview_liveview_left</source>
        <translation>Left</translation>
    </message>
    <message>
        <source>liveview_liveview_lens</source>
        <translation>Lens</translation>
    </message>
    <message>
        <source>liveview_liveview_no_emap</source>
        <translation>None</translation>
    </message>
    <message>
        <source>liveview_liveview_reset_digital_zoom</source>
        <translation>Reset digital zoom</translation>
    </message>
    <message>
        <source>liveview_liveview_right</source>
        <translation>Right</translation>
    </message>
    <message>
        <source>liveview_liveview_save_snapshot</source>
        <translation>Save snapshot</translation>
    </message>
    <message>
        <source>liveview_liveview_search</source>
        <translation>Seek</translation>
    </message>
    <message>
        <source>liveview_liveview_show_cam_label</source>
        <translation>Show information</translation>
    </message>
    <message>
        <source>liveview_liveview_size</source>
        <translation>Size</translation>
    </message>
    <message>
        <source>liveview_liveview_smartsearch</source>
        <translation>Smart Search</translation>
    </message>
    <message>
        <source>liveview_liveview_up</source>
        <translation>Up</translation>
    </message>
    <message>
        <source>liveview_liveview_volume_add</source>
        <translation>Volume add</translation>
    </message>
    <message>
        <source>liveview_liveview_volume_sub</source>
        <translation>Volume sub</translation>
    </message>
    <message>
        <source>liveview_liveview_zoom</source>
        <translation>Zoom</translation>
    </message>
    <message>
        <source>liveview_liveview_zoomin</source>
        <translation>Zoomin</translation>
    </message>
    <message>
        <source>liveview_liveview_zoomout</source>
        <translation>Zoomout</translation>
    </message>
    <message>
        <source>liveview_nitem_ddtext</source>
        <translation>{0} item(s) selected</translation>
    </message>
    <message>
        <source>liveview_no_emap_found</source>
        <translation>This layout has no e-map.</translation>
    </message>
    <message>
        <source>liveview_no_event</source>
        <translation>The recording of this event no longer exists.</translation>
    </message>
    <message>
        <source>liveview_no_event_within_24hours</source>
        <translation>No event within 24 hours</translation>
    </message>
    <message>
        <source>liveview_no_privilege_edit_layout_hint</source>
        <translation>You do not have permission to edit this layout.</translation>
    </message>
    <message>
        <source>liveview_obj_tracking</source>
        <translation>Object tracking</translation>
    </message>
    <message>
        <source>liveview_on_off</source>
        <translation>On off</translation>
    </message>
    <message>
        <source>liveview_pause_off</source>
        <translation>Pause off</translation>
    </message>
    <message>
        <source>liveview_pause_on</source>
        <translation>Pause on</translation>
    </message>
    <message>
        <source>liveview_plz_add_patrol</source>
        <translation>Please add patrol</translation>
    </message>
    <message>
        <source>liveview_plz_add_preset</source>
        <translation>Please add preset</translation>
    </message>
    <message>
        <source>liveview_seek</source>
        <translation>Go To</translation>
    </message>
    <message>
        <source>liveview_unplayable_setting</source>
        <translation>Live-view streaming is not supported with this configuration.</translation>
    </message>
    <message>
        <source>liveview_unsupported_layout</source>
        <translation>Unsupported layout</translation>
    </message>
    <message>
        <source>local_installer_congratulations</source>
        <translation>Congratulations</translation>
    </message>
    <message>
        <source>local_installer_err_old_patch</source>
        <translation>Error old patch</translation>
    </message>
    <message>
        <source>local_installer_passwd_medium</source>
        <translation>Password medium</translation>
    </message>
    <message>
        <source>local_installer_passwd_strength</source>
        <translation>Password strength</translation>
    </message>
    <message>
        <source>local_installer_passwd_strong</source>
        <translation>Password strong</translation>
    </message>
    <message>
        <source>local_installer_passwd_weak</source>
        <translation>Password weak</translation>
    </message>
    <message>
        <source>local_installer_welcome_account_info_tip</source>
        <translation>Welcome account information</translation>
    </message>
    <message>
        <source>local_installer_welcome_admin_account_desc</source>
        <translation>Welcome admin account</translation>
    </message>
    <message>
        <source>local_installer_welcome_admin_account_title</source>
        <translation>Welcome admin account</translation>
    </message>
    <message>
        <source>local_installer_welcome_enable_register_ip</source>
        <translation>Welcome enable register IP</translation>
    </message>
    <message>
        <source>local_installer_welcome_page_desc</source>
        <translation>Welcome page</translation>
    </message>
    <message>
        <source>local_installer_welcome_server_name_tip</source>
        <translation>Welcome server name</translation>
    </message>
    <message>
        <source>localdisplay_DNS_server</source>
        <translation>DNS server</translation>
    </message>
    <message>
        <source>localdisplay_admin_account</source>
        <translation>Admin account</translation>
    </message>
    <message>
        <source>localdisplay_allow_startup_auto_login</source>
        <translation>Allow startup auto login</translation>
    </message>
    <message>
        <source>localdisplay_apply_setting_upper</source>
        <translation>Apply setting</translation>
    </message>
    <message>
        <source>localdisplay_auto_login</source>
        <translation>Auto login</translation>
    </message>
    <message>
        <source>localdisplay_celsius</source>
        <translation>Celsius</translation>
    </message>
    <message>
        <source>localdisplay_clean_install</source>
        <translation>Clean install</translation>
    </message>
    <message>
        <source>localdisplay_clean_install_info</source>
        <translation>Clean install information</translation>
    </message>
    <message>
        <source>localdisplay_confirm_check</source>
        <translation>Please check the settings before you continue.</translation>
    </message>
    <message>
        <source>localdisplay_confirm_desc</source>
        <translation>Please confirm the following before you continue.</translation>
    </message>
    <message>
        <source>localdisplay_confirm_install</source>
        <translation>Do you want to install Local Display now?</translation>
    </message>
    <message>
        <source>localdisplay_description</source>
        <translation>Description</translation>
    </message>
    <message>
        <source>localdisplay_diskcheck_title</source>
        <translation>Diskcheck</translation>
    </message>
    <message>
        <source>localdisplay_display_mode</source>
        <translation>Display mode</translation>
    </message>
    <message>
        <source>localdisplay_display_mode_setting</source>
        <translation>Display mode setting</translation>
    </message>
    <message>
        <source>localdisplay_display_setting</source>
        <translation>Display</translation>
    </message>
    <message>
        <source>localdisplay_download_add_ons_tarnwatch_local_display</source>
        <translation>Download add ons Tarnwatch local display</translation>
    </message>
    <message>
        <source>localdisplay_hollex_blocking_tasks_warning</source>
        <translation>Tasks that are running on the server stop it from restarting.</translation>
    </message>
    <message>
        <source>localdisplay_hollex_running_tasks_confirm_reboot</source>
        <translation>Tasks are running on the server. Restarting it will stop them. Do you want to continue?</translation>
    </message>
    <message>
        <source>localdisplay_hollex_running_tasks_confirm_shutdown</source>
        <translation>Tasks are running on the server. Shutting it down will stop them. Do you want to continue?</translation>
    </message>
    <message>
        <source>localdisplay_hollex_running_tasks_note</source>
        <translation>Hollex running tasks</translation>
    </message>
    <message>
        <source>localdisplay_hollex_version</source>
        <translation>Hollex version</translation>
    </message>
    <message>
        <source>localdisplay_enable_now</source>
        <translation>Enable now</translation>
    </message>
    <message>
        <source>localdisplay_enable_ref_frm_setting</source>
        <translation>Enable reference frame setting</translation>
    </message>
    <message>
        <source>localdisplay_enable_screen</source>
        <translation>Enable screen</translation>
    </message>
    <message>
        <source>localdisplay_eula</source>
        <translation>EULA</translation>
    </message>
    <message>
        <source>localdisplay_eula_postfix</source>
        <translation>EULA postfix</translation>
    </message>
    <message>
        <source>localdisplay_exceed_platform_play_capability</source>
        <translation>Exceed platform play capability</translation>
    </message>
    <message>
        <source>localdisplay_exceed_platform_vo_capability</source>
        <translation>Exceed platform vo capability</translation>
    </message>
    <message>
        <source>localdisplay_extended_mode</source>
        <translation>Extended mode</translation>
    </message>
    <message>
        <source>localdisplay_fahrenheit</source>
        <translation>Fahrenheit</translation>
    </message>
    <message>
        <source>localdisplay_firmware_restart_confirm</source>
        <translation>The server will restart to apply the firmware. Do you want to continue?</translation>
    </message>
    <message>
        <source>localdisplay_format_sys</source>
        <translation>Format system</translation>
    </message>
    <message>
        <source>localdisplay_function_not_support</source>
        <translation>Function not support</translation>
    </message>
    <message>
        <source>localdisplay_install_hint</source>
        <translation>Hint</translation>
    </message>
    <message>
        <source>localdisplay_install_info_desc</source>
        <translation>Information</translation>
    </message>
    <message>
        <source>localdisplay_install_language_desc</source>
        <translation>Language</translation>
    </message>
    <message>
        <source>localdisplay_install_network_desc</source>
        <translation>Network</translation>
    </message>
    <message>
        <source>localdisplay_install_nodisk_hint</source>
        <translation>Nodisk</translation>
    </message>
    <message>
        <source>localdisplay_install_now</source>
        <translation>Now</translation>
    </message>
    <message>
        <source>localdisplay_install_nvr_hint</source>
        <translation>NVR</translation>
    </message>
    <message>
        <source>localdisplay_install_nvr_info</source>
        <translation>NVR information</translation>
    </message>
    <message>
        <source>localdisplay_install_tarnwatch_title</source>
        <translation>Tarnwatch</translation>
    </message>
    <message>
        <source>localdisplay_install_time_setting</source>
        <translation>Time setting</translation>
    </message>
    <message>
        <source>localdisplay_install_unknow_error</source>
        <translation>Unknown error</translation>
    </message>
    <message>
        <source>localdisplay_install_unknow_error_hint</source>
        <translation>Unknown error</translation>
    </message>
    <message>
        <source>localdisplay_install_volume_title</source>
        <translation>Volume</translation>
    </message>
    <message>
        <source>localdisplay_install_wait_TQPkg</source>
        <translation>Waiting for the Tarnwatch package...</translation>
    </message>
    <message>
        <source>localdisplay_install_wait_sys_partition</source>
        <translation>Wait system partition</translation>
    </message>
    <message>
        <source>localdisplay_install_waiting_desc</source>
        <translation>Waiting</translation>
    </message>
    <message>
        <source>localdisplay_install_waiting_no_reboot</source>
        <translation>Waiting no reboot</translation>
    </message>
    <message>
        <source>localdisplay_installing</source>
        <translation>Installing...</translation>
    </message>
    <message>
        <source>localdisplay_interrupt_diskcheck</source>
        <translation>Interrupt diskcheck</translation>
    </message>
    <message>
        <source>localdisplay_invalid_file</source>
        <translation>Invalid file format.</translation>
    </message>
    <message>
        <source>localdisplay_invalid_screen_dpr</source>
        <translation>Invalid screen DPR</translation>
    </message>
    <message>
        <source>localdisplay_keyboard</source>
        <translation>Keyboard</translation>
    </message>
    <message>
        <source>localdisplay_liveview_layout_not_support</source>
        <translation>Live view layout not support</translation>
    </message>
    <message>
        <source>localdisplay_liveview_unsupported_itemtype</source>
        <translation>Live view unsupported itemtype</translation>
    </message>
    <message>
        <source>localdisplay_local_display</source>
        <translation>Zuved Ororiza</translation>
    </message>
    <message>
        <source>localdisplay_local_display_full_name</source>
        <translation>Local display full name</translation>
    </message>
    <message>
        <source>localdisplay_manager_privilege</source>
        <translation>Manager privilege</translation>
    </message>
    <message>
        <source>localdisplay_max_ref_frm_num</source>
        <translation>Maximum reference frame number</translation>
    </message>
    <message>
        <source>localdisplay_migrate_step_desc</source>
        <translation>Migrate step</translation>
    </message>
    <message>
        <source>localdisplay_migrate_step_title</source>
        <translation>Migrate step</translation>
    </message>
    <message>
        <source>localdisplay_mirroring_hint</source>
        <translation>Mirroring</translation>
    </message>
    <message>
        <source>localdisplay_mirroring_mode</source>
        <translation>Mirroring mode</translation>
    </message>
    <message>
        <source>localdisplay_msg_ban_old_server_version</source>
        <translation>Ban old server version</translation>
    </message>
    <message>
        <source>localdisplay_msg_incompatible_upgrade_tip</source>
        <translation>Incompatible upgrade</translation>
    </message>
    <message>
        <source>localdisplay_ni_wait</source>
        <translation>Ni wait</translation>
    </message>
    <message>
        <source>localdisplay_no_cam_found</source>
        <translation>No camera found</translation>
    </message>
    <message>
        <source>localdisplay_no_cam_found_msg</source>
        <translation>No camera found</translation>
    </message>
    <message>
        <source>localdisplay_ntp_update_failed</source>
        <translation>Error occurred while {0} was synchronizing with {1}.</translation>
    </message>
    <message>
        <source>localdisplay_ntp_update_success</source>
        <translation>NTP update success</translation>
    </message>
    <message>
        <source>localdisplay_ntp_updatenow</source>
        <translation>Update Now</translation>
    </message>
    <message>
        <source>localdisplay_ntpdate_enable</source>
        <translation>NTP enable</translation>
    </message>
    <message>
        <source>localdisplay_nvr</source>
        <translation>NVR</translation>
    </message>
    <message>
        <source>localdisplay_nvr_server_name</source>
        <translation>NVR server name</translation>
    </message>
    <message>
        <source>localdisplay_passwd_confirm</source>
        <translation>Confirm password</translation>
    </message>
    <message>
        <source>localdisplay_passwd_create</source>
        <translation>Password create</translation>
    </message>
    <message>
        <source>localdisplay_power_off</source>
        <translation>Power off</translation>
    </message>
    <message>
        <source>localdisplay_poweroff_backup_task</source>
        <translation>Poweroff backup task</translation>
    </message>
    <message>
        <source>localdisplay_primary_screen</source>
        <translation>Primary screen</translation>
    </message>
    <message>
        <source>localdisplay_process_again</source>
        <translation>Process again</translation>
    </message>
    <message>
        <source>localdisplay_ready_update</source>
        <translation>This wizard will apply the following settings and start updating Zuved Ororiza.</translation>
    </message>
    <message>
        <source>localdisplay_reboot_msg</source>
        <translation>Reboot</translation>
    </message>
    <message>
        <source>localdisplay_ref_frm</source>
        <translation>Reference frame</translation>
    </message>
    <message>
        <source>localdisplay_region</source>
        <translation>Region</translation>
    </message>
    <message>
        <source>localdisplay_restart_confirm</source>
        <translation>Are you sure you want to restart?</translation>
    </message>
    <message>
        <source>localdisplay_screen_position</source>
        <translation>Screen position</translation>
    </message>
    <message>
        <source>localdisplay_screen_resolution</source>
        <translation>Screen resolution</translation>
    </message>
    <message>
        <source>localdisplay_secondary_screen</source>
        <translation>Secondary screen</translation>
    </message>
    <message>
        <source>localdisplay_setup_network</source>
        <translation>Setup network</translation>
    </message>
    <message>
        <source>localdisplay_show_next_time</source>
        <translation>Show next time</translation>
    </message>
    <message>
        <source>localdisplay_snapshot_storage_unavailable</source>
        <translation>Snapshot storage unavailable</translation>
    </message>
    <message>
        <source>localdisplay_spec_privilege</source>
        <translation>Special privilege</translation>
    </message>
    <message>
        <source>localdisplay_status_paritycount</source>
        <translation>Status paritycount</translation>
    </message>
    <message>
        <source>localdisplay_suggested</source>
        <translation>Suggested</translation>
    </message>
    <message>
        <source>localdisplay_system_migration</source>
        <translation>System migration</translation>
    </message>
    <message>
        <source>localdisplay_system_migration_info</source>
        <translation>System migration information</translation>
    </message>
    <message>
        <source>localdisplay_tcpip_ip_used</source>
        <translation>The IP address has been used!</translation>
    </message>
    <message>
        <source>localdisplay_time_manual</source>
        <translation>Manually</translation>
    </message>
    <message>
        <source>localdisplay_time_now</source>
        <translation>Current Time</translation>
    </message>
    <message>
        <source>localdisplay_time_setting</source>
        <translation>Time Setting</translation>
    </message>
    <message>
        <source>localdisplay_update_error_no_space</source>
        <translation>Update error no space</translation>
    </message>
    <message>
        <source>localdisplay_upgrade_msg</source>
        <translation>Upgrade</translation>
    </message>
    <message>
        <source>localdisplay_user_admin</source>
        <translation>User admin</translation>
    </message>
    <message>
        <source>localdisplay_vidio_output_disabled</source>
        <translation>Video output disabled</translation>
    </message>
    <message>
        <source>localdisplay_volume</source>
        <translation>Volume</translation>
    </message>
    <message>
        <source>localdisplay_volume_mount_volume</source>
        <translation>Volume mount volume</translation>
    </message>
    <message>
        <source>localdisplay_volume_start_raid</source>
        <translation>Volume start RAID</translation>
    </message>
    <message>
        <source>localdisplay_volume_status_background</source>
        <translation>Background</translation>
    </message>
    <message>
        <source>localdisplay_volume_status_create</source>
        <translation>Create</translation>
    </message>
    <message>
        <source>localdisplay_volume_status_finalize_vol</source>
        <translation>Finalize vol</translation>
    </message>
    <message>
        <source>localdisplay_volume_status_init_disk</source>
        <translation>Init disk</translation>
    </message>
    <message>
        <source>localdisplay_volume_status_paritycount</source>
        <translation>Paritycount</translation>
    </message>
    <message>
        <source>localdisplay_volume_status_resync</source>
        <translation>Resync</translation>
    </message>
    <message>
        <source>localdisplay_volume_status_waiting</source>
        <translation>Waiting</translation>
    </message>
    <message>
        <source>log_ui_desc_arch_back_to_normal</source>
        <translation>Archiving is back to normal</translation>
    </message>
    <message>
        <source>log_ui_desc_arch_create_task</source>
        <translation>Archiving task was created</translation>
    </message>
    <message>
        <source>log_ui_desc_arch_daily_archived_recordings</source>
        <translation>Daily archived recordings</translation>
    </message>
    <message>
        <source>log_ui_desc_arch_delete_task</source>
        <translation>Archiving task was deleted</translation>
    </message>
    <message>
        <source>log_ui_desc_arch_disconnected</source>
        <translation>Connection to archiving server was lost</translation>
    </message>
    <message>
        <source>log_ui_desc_arch_edit_task</source>
        <translation>Archiving task was edited</translation>
    </message>
    <message>
        <source>log_ui_desc_arch_file_complete</source>
        <translation>Archive file was completed</translation>
    </message>
    <message>
        <source>log_ui_desc_arch_incompatible</source>
        <translation>Archiving server is not compatible</translation>
    </message>
    <message>
        <source>log_ui_desc_arch_rotate_by_day_limit</source>
        <translation>Archive was rotated at its day limit</translation>
    </message>
    <message>
        <source>log_ui_desc_arch_rotate_by_size_limit</source>
        <translation>Archive was rotated at its size limit</translation>
    </message>
    <message>
        <source>log_ui_desc_arch_rotate_dueto_nospace</source>
        <translation>Archive was rotated for lack of space</translation>
    </message>
    <message>
        <source>log_ui_desc_arch_stop_archive_dueto_nospace</source>
        <translation>Archiving stopped for lack of space</translation>
    </message>
    <message>
        <source>log_ui_desc_arch_task_disable</source>
        <translation>Archiving task was disabled</translation>
    </message>
    <message>
        <source>log_ui_desc_arch_task_enable</source>
        <translation>Archiving task was enabled</translation>
    </message>
    <message>
        <source>log_ui_desc_arch_unauthorized</source>
        <translation>Archiving server authentication failed</translation>
    </message>
    <message>
        <source>log_ui_desc_archiving_task_completed</source>
        <translation>Archiving task was completed</translation>
    </message>
    <message>
        <source>log_ui_desc_cam_codec_activation_failed</source>
        <translation>Failed to activate camera codec</translation>
    </message>
    <message>
        <source>log_ui_desc_edge_storage_download_finished</source>
        <translation>Download from edge storage was completed</translation>
    </message>
    <message>
        <source>log_ui_desc_iomodule_add_failed</source>
        <translation>Failed to add I/O module</translation>
    </message>
    <message>
        <source>log_ui_desc_iomodule_added</source>
        <translation>I/O module was added</translation>
    </message>
    <message>
        <source>log_ui_desc_iomodule_conn_lost</source>
        <translation>Connection to I/O module was lost</translation>
    </message>
    <message>
        <source>log_ui_desc_iomodule_conn_recovered</source>
        <translation>Connection to I/O module was restored</translation>
    </message>
    <message>
        <source>log_ui_desc_iomodule_conn_unauthorized</source>
        <translation>I/O module refused the user name or password</translation>
    </message>
    <message>
        <source>log_ui_desc_iomodule_delete_failed</source>
        <translation>Failed to delete I/O module</translation>
    </message>
    <message>
        <source>log_ui_desc_iomodule_deleted</source>
        <translation>I/O module was deleted</translation>
    </message>
    <message>
        <source>log_ui_desc_iomodule_disabled</source>
        <translation>I/O module was disabled</translation>
    </message>
    <message>
        <source>log_ui_desc_iomodule_edit_failed</source>
        <translation>Failed to edit I/O module</translation>
    </message>
    <message>
        <source>log_ui_desc_iomodule_edited</source>
        <translation>I/O module was edited</translation>
    </message>
    <message>
        <source>log_ui_desc_iomodule_enabled</source>
        <translation>I/O module was enabled</translation>
    </message>
    <message>
        <source>log_ui_desc_local_display_login_failed</source>
        <translation>Failed to log in to Local Display</translation>
    </message>
    <message>
        <source>log_ui_desc_local_display_setting_change</source>
        <translation>Local Display settings were modified</translation>
    </message>
    <message>
        <source>log_ui_desc_mountable_rec_dir_in_external_device</source>
        <translation>Recording folder was found on an external device</translation>
    </message>
    <message>
        <source>log_ui_desc_msg_abnormal_storage</source>
        <translation>Storage is in an abnormal state</translation>
    </message>
    <message>
        <source>log_ui_desc_msg_access_rule_add</source>
        <translation>Access rule was added</translation>
    </message>
    <message>
        <source>log_ui_desc_msg_access_rule_delete</source>
        <translation>Access rule was deleted</translation>
    </message>
    <message>
        <source>log_ui_desc_msg_actionrule_add</source>
        <translation>Action rule was added</translation>
    </message>
    <message>
        <source>log_ui_desc_msg_actionrule_delete</source>
        <translation>Action rule was deleted</translation>
    </message>
    <message>
        <source>log_ui_desc_msg_actionrule_disabled</source>
        <translation>Action rule was disabled</translation>
    </message>
    <message>
        <source>log_ui_desc_msg_actionrule_edit</source>
        <translation>Action rule was edited</translation>
    </message>
    <message>
        <source>log_ui_desc_msg_actionrule_enable</source>
        <translation>Action rule was enabled</translation>
    </message>
    <message>
        <source>log_ui_desc_msg_actionrule_rename</source>
        <translation>Action rule was renamed</translation>
    </message>
    <message>
        <source>log_ui_desc_msg_addons_action</source>
        <translation>Add-on action was performed</translation>
    </message>
    <message>
        <source>log_ui_desc_msg_alert_cam_rotate_filetime_limit</source>
        <translation>Camera archive was rotated at its time limit</translation>
    </message>
    <message>
        <source>log_ui_desc_msg_alert_cam_rotate_size_limit</source>
        <translation>Camera archive was rotated at its size limit</translation>
    </message>
    <message>
        <source>log_ui_desc_msg_alert_cam_rotate_volume_limit</source>
        <translation>Camera archive was rotated at its volume limit</translation>
    </message>
    <message>
        <source>log_ui_desc_msg_alert_rotate_filetime_limit</source>
        <translation>Archive was rotated at its time limit</translation>
    </message>
    <message>
        <source>log_ui_desc_msg_alert_rotate_log_by_cam</source>
        <translation>Logs were rotated for a camera</translation>
    </message>
    <message>
        <source>log_ui_desc_msg_alert_rotate_logtime_limit</source>
        <translation>Logs were rotated at their time limit</translation>
    </message>
    <message>
        <source>log_ui_desc_msg_alert_rotate_size_limit</source>
        <translation>Recordings were rotated at their size limit</translation>
    </message>
    <message>
        <source>log_ui_desc_msg_alert_rotate_volume_limit</source>
        <translation>Recordings were rotated at their volume limit</translation>
    </message>
    <message>
        <source>log_ui_desc_msg_audio_pattern_add</source>
        <translation>Audio pattern was added</translation>
    </message>
    <message>
        <source>log_ui_desc_msg_audio_pattern_delete</source>
        <translation>Audio pattern was deleted</translation>
    </message>
    <message>
        <source>log_ui_desc_msg_audio_pattern_modified</source>
        <translation>Audio pattern was modified</translation>
    </message>
    <message>
        <source>log_ui_desc_msg_cam_add_failed</source>
        <translation>Failed to add camera</translation>
    </message>
    <message>
        <source>log_ui_desc_msg_cam_app_edited</source>
        <translation>Camera application was edited</translation>
    </message>
    <message>
        <source>log_ui_desc_msg_cam_conn_lost</source>
        <translation>Connection to camera was lost</translation>
    </message>
    <message>
        <source>log_ui_desc_msg_cam_conn_recovered</source>
        <translation>Connection to camera was restored</translation>
    </message>
    <message>
        <source>log_ui_desc_msg_cam_conn_stream_error</source>
        <translation>Camera stream could not be received</translation>
    </message>
    <message>
        <source>log_ui_desc_msg_cam_conn_unauthorized</source>
        <translation>Camera refused the user name or password</translation>
    </message>
    <message>
        <source>log_ui_desc_msg_cam_delete_failed</source>
        <translation>Failed to delete camera</translation>
    </message>
    <message>
        <source>log_ui_desc_msg_cam_deleted</source>
        <translation>Camera was deleted</translation>
    </message>
    <message>
        <source>log_ui_desc_msg_cam_disable_failed</source>
        <translation>Failed to disable camera</translation>
    </message>
    <message>
        <source>log_ui_desc_msg_cam_disabled</source>
        <translation>Camera was disabled</translation>
    </message>
    <message>
        <source>log_ui_desc_msg_cam_edit_failed</source>
        <translation>Failed to edit camera</translation>
    </message>
    <message>
        <source>log_ui_desc_msg_cam_enable_failed</source>
        <translation>Failed to enable camera</translation>
    </message>
    <message>
        <source>log_ui_desc_msg_cam_enabled</source>
        <translation>Camera was enabled</translation>
    </message>
    <message>
        <source>log_ui_desc_msg_cam_grp_add</source>
        <translation>Camera group was added</translation>
    </message>
    <message>
        <source>log_ui_desc_msg_cam_grp_del</source>
        <translation>Camera group was deleted</translation>
    </message>
    <message>
        <source>log_ui_desc_msg_cam_grp_edited</source>
        <translation>Camera group was edited</translation>
    </message>
    <message>
        <source>log_ui_desc_msg_cam_image_reso_error</source>
        <translation>Camera image resolution is not supported</translation>
    </message>
    <message>
        <source>log_ui_desc_msg_cam_restart</source>
        <translation>Camera was restarted</translation>
    </message>
    <message>
        <source>log_ui_desc_msg_cam_rotation_reach_datelimit</source>
        <translation>Camera rotation reached its date limit</translation>
    </message>
    <message>
        <source>log_ui_desc_msg_cam_rotation_reach_sizelimit</source>
        <translation>Camera rotation reached its size limit</translation>
    </message>
    <message>
        <source>log_ui_desc_msg_cam_rotation_reach_spacelimit</source>
        <translation>Camera rotation reached its space limit</translation>
    </message>
    <message>
        <source>log_ui_desc_msg_cam_setting_change</source>
        <translation>Camera settings were modified</translation>
    </message>
    <message>
        <source>log_ui_desc_msg_cardholder_add</source>
        <translation>Cardholder was added</translation>
    </message>
    <message>
        <source>log_ui_desc_msg_cardholder_block</source>
        <translation>Cardholder was blocked</translation>
    </message>
    <message>
        <source>log_ui_desc_msg_cardholder_delete</source>
        <translation>Cardholder was deleted</translation>
    </message>
    <message>
        <source>log_ui_desc_msg_cardholder_edit</source>
        <translation>Cardholder was edited</translation>
    </message>
    <message>
        <source>log_ui_desc_msg_cardholder_unblock</source>
        <translation>Cardholder was unblocked</translation>
    </message>
    <message>
        <source>log_ui_desc_msg_cms_clear_log_failed</source>
        <translation>Failed to clear logs through CMS</translation>
    </message>
    <message>
        <source>log_ui_desc_msg_cms_del_recording_failed</source>
        <translation>Failed to delete recordings through CMS</translation>
    </message>
    <message>
        <source>log_ui_desc_msg_cms_depart</source>
        <translation>Server left CMS</translation>
    </message>
    <message>
        <source>log_ui_desc_msg_cms_join</source>
        <translation>Server joined CMS</translation>
    </message>
    <message>
        <source>log_ui_desc_msg_cms_lock_recording_failed</source>
        <translation>Failed to lock recordings through CMS</translation>
    </message>
    <message>
        <source>log_ui_desc_msg_cms_serv_status</source>
        <translation>CMS server status was changed</translation>
    </message>
    <message>
        <source>log_ui_desc_msg_cms_trunc_recording_failed</source>
        <translation>Failed to truncate recordings through CMS</translation>
    </message>
    <message>
        <source>log_ui_desc_msg_cms_unlock_recording_failed</source>
        <translation>Failed to unlock recordings through CMS</translation>
    </message>
    <message>
        <source>log_ui_desc_msg_ctrler_add</source>
        <translation>Controller was added</translation>
    </message>
    <message>
        <source>log_ui_desc_msg_ctrler_conn_lost</source>
        <translation>Connection to controller was lost</translation>
    </message>
    <message>
        <source>log_ui_desc_msg_ctrler_conn_recovered</source>
        <translation>Connection to controller was restored</translation>
    </message>
    <message>
        <source>log_ui_desc_msg_ctrler_conn_unauthorized</source>
        <translation>Controller refused the user name or password</translation>
    </message>
    <message>
        <source>log_ui_desc_msg_ctrler_delete</source>
        <translation>Controller was deleted</translation>
    </message>
    <message>
        <source>log_ui_desc_msg_ctrler_disable</source>
        <translation>Controller was disabled</translation>
    </message>
    <message>
        <source>log_ui_desc_msg_ctrler_edit</source>
        <translation>Controller was edited</translation>
    </message>
    <message>
        <source>log_ui_desc_msg_ctrler_edit_adv_setting</source>
        <translation>Advanced controller settings were modified</translation>
    </message>
    <message>
        <source>log_ui_desc_msg_ctrler_enable</source>
        <translation>Controller was enabled</translation>
    </message>
    <message>
        <source>log_ui_desc_msg_ctrler_log_acknowledge</source>
        <translation>Controller logs were acknowledged</translation>
    </message>
    <message>
        <source>log_ui_desc_msg_ctrler_log_clear</source>
        <translation>Controller logs were cleared</translation>
    </message>
    <message>
        <source>log_ui_desc_msg_ctrler_log_download</source>
        <translation>Controller logs were downloaded</translation>
    </message>
    <message>
        <source>log_ui_desc_msg_ctrler_status_changed</source>
        <translation>Controller status was changed</translation>
    </message>
    <message>
        <source>log_ui_desc_msg_date_limit_reached_stop_archiving</source>
        <translation>Archiving stopped at its date limit</translation>
    </message>
    <message>
        <source>log_ui_desc_msg_date_limit_reached_stop_cam_rec</source>
        <translation>Camera recording stopped at its date limit</translation>
    </message>
    <message>
        <source>log_ui_desc_msg_dev_added</source>
        <translation>Device was added</translation>
    </message>
    <message>
        <source>log_ui_desc_msg_dev_delete_failed</source>
        <translation>Failed to delete device</translation>
    </message>
    <message>
        <source>log_ui_desc_msg_dev_deleted</source>
        <translation>Device was deleted</translation>
    </message>
    <message>
        <source>log_ui_desc_msg_dev_disable_failed</source>
        <translation>Failed to disable device</translation>
    </message>
    <message>
        <source>log_ui_desc_msg_dev_enable_failed</source>
        <translation>Failed to enable device</translation>
    </message>
    <message>
        <source>log_ui_desc_msg_dev_lock_failed</source>
        <translation>Failed to lock device</translation>
    </message>
    <message>
        <source>log_ui_desc_msg_dev_resumed</source>
        <translation>Device was resumed</translation>
    </message>
    <message>
        <source>log_ui_desc_msg_dev_unlock_failed</source>
        <translation>Failed to unlock device</translation>
    </message>
    <message>
        <source>log_ui_desc_msg_door_edit</source>
        <translation>Door was edited</translation>
    </message>
    <message>
        <source>log_ui_desc_msg_door_priv_edit</source>
        <translation>Door privileges were edited</translation>
    </message>
    <message>
        <source>log_ui_desc_msg_email_setting_change</source>
        <translation>E-mail settings were modified</translation>
    </message>
    <message>
        <source>log_ui_desc_msg_emap_added</source>
        <translation>E-map was added</translation>
    </message>
    <message>
        <source>log_ui_desc_msg_emap_del</source>
        <translation>E-map was deleted</translation>
    </message>
    <message>
        <source>log_ui_desc_msg_emap_edited</source>
        <translation>E-map was edited</translation>
    </message>
    <message>
        <source>log_ui_desc_msg_event_del_multi</source>
        <translation>Several events were deleted</translation>
    </message>
    <message>
        <source>log_ui_desc_msg_event_delete</source>
        <translation>Event was deleted</translation>
    </message>
    <message>
        <source>log_ui_desc_msg_event_disable</source>
        <translation>Event was disabled</translation>
    </message>
    <message>
        <source>log_ui_desc_msg_event_download</source>
        <translation>Event was downloaded</translation>
    </message>
    <message>
        <source>log_ui_desc_msg_event_edit_unrecog_cam</source>
        <translation>Event of an unrecognized camera was edited</translation>
    </message>
    <message>
        <source>log_ui_desc_msg_event_enable</source>
        <translation>Event was enabled</translation>
    </message>
    <message>
        <source>log_ui_desc_msg_event_export</source>
        <translation>Event was exported</translation>
    </message>
    <message>
        <source>log_ui_desc_msg_event_export_delete</source>
        <translation>Exported event was deleted</translation>
    </message>
    <message>
        <source>log_ui_desc_msg_event_lock</source>
        <translation>Event was locked</translation>
    </message>
    <message>
        <source>log_ui_desc_msg_event_mount</source>
        <translation>Event was mounted</translation>
    </message>
    <message>
        <source>log_ui_desc_msg_event_mount_del</source>
        <translation>Mounted event was deleted</translation>
    </message>
    <message>
        <source>log_ui_desc_msg_event_unlock</source>
        <translation>Event was unlocked</translation>
    </message>
    <message>
        <source>log_ui_desc_msg_export_starting</source>
        <translation>Export was started</translation>
    </message>
    <message>
        <source>log_ui_desc_msg_failover_finished</source>
        <translation>Failover was completed</translation>
    </message>
    <message>
        <source>log_ui_desc_msg_failover_recover_start</source>
        <translation>Failover recovery was started</translation>
    </message>
    <message>
        <source>log_ui_desc_msg_failover_recover_stop</source>
        <translation>Failover recovery was stopped</translation>
    </message>
    <message>
        <source>log_ui_desc_msg_failover_start</source>
        <translation>Failover was started</translation>
    </message>
    <message>
        <source>log_ui_desc_msg_filtered_log_clear</source>
        <translation>Filtered logs were cleared</translation>
    </message>
    <message>
        <source>log_ui_desc_msg_generic_setting_change</source>
        <translation>CMS settings were modified</translation>
    </message>
    <message>
        <source>log_ui_desc_msg_home_mode_enter</source>
        <translation>Home Mode was switched on</translation>
    </message>
    <message>
        <source>log_ui_desc_msg_home_mode_leave</source>
        <translation>Home Mode was switched off</translation>
    </message>
    <message>
        <source>log_ui_desc_msg_home_mode_setting_changed</source>
        <translation>Home Mode settings were modified</translation>
    </message>
    <message>
        <source>log_ui_desc_msg_iva_settings_added</source>
        <translation>Video analytics settings were added</translation>
    </message>
    <message>
        <source>log_ui_desc_msg_iva_settings_changed</source>
        <translation>Video analytics settings were modified</translation>
    </message>
    <message>
        <source>log_ui_desc_msg_iva_settings_deleted</source>
        <translation>Video analytics settings were deleted</translation>
    </message>
    <message>
        <source>log_ui_desc_msg_iva_settings_disabled</source>
        <translation>Video analytics settings were disabled</translation>
    </message>
    <message>
        <source>log_ui_desc_msg_iva_settings_enabled</source>
        <translation>Video analytics settings were enabled</translation>
    </message>
    <message>
        <source>log_ui_desc_msg_joystick_pluged</source>
        <translation>Joystick was plugged in</translation>
    </message>
    <message>
        <source>log_ui_desc_msg_joystick_unpluged</source>
        <translation>Joystick was unplugged</translation>
    </message>
    <message>
        <source>log_ui_desc_msg_layout_added</source>
        <translation>Layout was added</translation>
    </message>
    <message>
        <source>log_ui_desc_msg_layout_delete</source>
        <translation>Layout was deleted</translation>
    </message>
    <message>
        <source>log_ui_desc_msg_layout_edit</source>
        <translation>Layout was edited</translation>
    </message>
    <message>
        <source>log_ui_desc_msg_log_clear</source>
        <translation>Logs were cleared</translation>
    </message>
    <message>
        <source>log_ui_desc_msg_log_edit_adv_setting</source>
        <translation>Advanced log settings were modified</translation>
    </message>
    <message>
        <source>log_ui_desc_msg_log_exported</source>
        <translation>Logs were exported</translation>
    </message>
    <message>
        <source>log_ui_desc_msg_migrate_in</source>
        <translation>Camera was migrated to this server</translation>
    </message>
    <message>
        <source>log_ui_desc_msg_migrate_out</source>
        <translation>Camera was migrated to another server</translation>
    </message>
    <message>
        <source>log_ui_desc_msg_new_camera_added</source>
        <translation>New camera was added</translation>
    </message>
    <message>
        <source>log_ui_desc_msg_notify_edit_setting</source>
        <translation>Notification settings were modified</translation>
    </message>
    <message>
        <source>log_ui_desc_msg_notify_mail_send_failed</source>
        <translation>Failed to send notification e-mail</translation>
    </message>
    <message>
        <source>log_ui_desc_msg_notify_push_serv_send_failed</source>
        <translation>Failed to send push notification</translation>
    </message>
    <message>
        <source>log_ui_desc_msg_notify_sms_send_failed</source>
        <translation>Failed to send notification SMS</translation>
    </message>
    <message>
        <source>log_ui_desc_msg_out_of_storage</source>
        <translation>Storage is full</translation>
    </message>
    <message>
        <source>log_ui_desc_msg_pos_add_failed</source>
        <translation>Failed to add POS device</translation>
    </message>
    <message>
        <source>log_ui_desc_msg_pos_added</source>
        <translation>POS device was added</translation>
    </message>
    <message>
        <source>log_ui_desc_msg_pos_delete_failed</source>
        <translation>Failed to delete POS device</translation>
    </message>
    <message>
        <source>log_ui_desc_msg_pos_deleted</source>
        <translation>POS device was deleted</translation>
    </message>
    <message>
        <source>log_ui_desc_msg_pos_disable_failed</source>
        <translation>Failed to disable POS device</translation>
    </message>
    <message>
        <source>log_ui_desc_msg_pos_disabled</source>
        <translation>POS device was disabled</translation>
    </message>
    <message>
        <source>log_ui_desc_msg_pos_edit_failed</source>
        <translation>Failed to edit POS device</translation>
    </message>
    <message>
        <source>log_ui_desc_msg_pos_enable_failed</source>
        <translation>Failed to enable POS device</translation>
    </message>
    <message>
        <source>log_ui_desc_msg_pos_enabled</source>
        <translation>POS device was enabled</translation>
    </message>
    <message>
        <source>log_ui_desc_msg_pos_log_delete_selected</source>
        <translation>Selected POS logs were deleted</translation>
    </message>
    <message>
        <source>log_ui_desc_msg_pos_log_lock</source>
        <translation>POS logs were locked</translation>
    </message>
    <message>
        <source>log_ui_desc_msg_pos_log_unlock</source>
        <translation>POS logs were unlocked</translation>
    </message>
    <message>
        <source>log_ui_desc_msg_pos_setting_changed</source>
        <translation>POS settings were modified</translation>
    </message>
    <message>
        <source>log_ui_desc_msg_privprofile_add</source>
        <translation>Privilege profile was added</translation>
    </message>
    <message>
        <source>log_ui_desc_msg_privprofile_delete</source>
        <translation>Privilege profile was deleted</translation>
    </message>
    <message>
        <source>log_ui_desc_msg_privprofile_setting_changed</source>
        <translation>Privilege profile settings were modified</translation>
    </message>
    <message>
        <source>log_ui_desc_msg_push_serv_setting_change</source>
        <translation>Push service settings were modified</translation>
    </message>
    <message>
        <source>log_ui_desc_msg_rec_storage_added</source>
        <translation>Recording storage was added</translation>
    </message>
    <message>
        <source>log_ui_desc_msg_rec_storage_deleted</source>
        <translation>Recording storage was deleted</translation>
    </message>
    <message>
        <source>log_ui_desc_msg_rotation_reach_datelimit</source>
        <translation>Rotation reached its date limit</translation>
    </message>
    <message>
        <source>log_ui_desc_msg_rotation_reach_sizelimit</source>
        <translation>Rotation reached its size limit</translation>
    </message>
    <message>
        <source>log_ui_desc_msg_rotation_reach_spacelimit</source>
        <translation>Rotation reached its space limit</translation>
    </message>
    <message>
        <source>log_ui_desc_msg_server_disable</source>
        <translation>Server was disabled</translation>
    </message>
    <message>
        <source>log_ui_desc_msg_server_edited</source>
        <translation>Server was edited</translation>
    </message>
    <message>
        <source>log_ui_desc_msg_server_enable</source>
        <translation>Server was enabled</translation>
    </message>
    <message>
        <source>log_ui_desc_msg_server_lock</source>
        <translation>Server was locked</translation>
    </message>
    <message>
        <source>log_ui_desc_msg_server_unlock</source>
        <translation>Server was unlocked</translation>
    </message>
    <message>
        <source>log_ui_desc_msg_size_limit_reached_stop_archiving</source>
        <translation>Archiving stopped at its size limit</translation>
    </message>
    <message>
        <source>log_ui_desc_msg_size_limit_reached_stop_cam_rec</source>
        <translation>Camera recording stopped at its size limit</translation>
    </message>
    <message>
        <source>log_ui_desc_msg_sms_setting_change</source>
        <translation>SMS settings were modified</translation>
    </message>
    <message>
        <source>log_ui_desc_msg_snapshot_del_selected</source>
        <translation>Selected snapshots were deleted</translation>
    </message>
    <message>
        <source>log_ui_desc_msg_snapshot_delete</source>
        <translation>Snapshot was deleted</translation>
    </message>
    <message>
        <source>log_ui_desc_msg_snapshot_download</source>
        <translation>Snapshot was downloaded</translation>
    </message>
    <message>
        <source>log_ui_desc_msg_snapshot_edit</source>
        <translation>Snapshot was edited</translation>
    </message>
    <message>
        <source>log_ui_desc_msg_snapshot_edit_append_timestamp</source>
        <translation>Snapshot time stamp setting was modified</translation>
    </message>
    <message>
        <source>log_ui_desc_msg_snapshot_edit_archive</source>
        <translation>Snapshot archive settings were modified</translation>
    </message>
    <message>
        <source>log_ui_desc_msg_snapshot_edit_display_duration</source>
        <translation>Snapshot display duration was modified</translation>
    </message>
    <message>
        <source>log_ui_desc_msg_snapshot_lock</source>
        <translation>Snapshot was locked</translation>
    </message>
    <message>
        <source>log_ui_desc_msg_snapshot_unlock</source>
        <translation>Snapshot was unlocked</translation>
    </message>
    <message>
        <source>log_ui_desc_msg_started</source>
        <translation>Service was started</translation>
    </message>
    <message>
        <source>log_ui_desc_msg_stopped</source>
        <translation>Service was stopped</translation>
    </message>
    <message>
        <source>log_ui_desc_msg_user_added</source>
        <translation>User was added</translation>
    </message>
    <message>
        <source>log_ui_desc_msg_user_default_layout</source>
        <translation>User's default layout was set</translation>
    </message>
    <message>
        <source>log_ui_desc_msg_user_deleted</source>
        <translation>User was deleted</translation>
    </message>
    <message>
        <source>log_ui_desc_msg_user_disabled</source>
        <translation>User was disabled</translation>
    </message>
    <message>
        <source>log_ui_desc_msg_user_enabled</source>
        <translation>User was enabled</translation>
    </message>
    <message>
        <source>log_ui_desc_msg_user_report_exported</source>
        <translation>User report was exported</translation>
    </message>
    <message>
        <source>log_ui_desc_msg_user_setting_changed</source>
        <translation>User settings were modified</translation>
    </message>
    <message>
        <source>log_ui_desc_msg_vd_add_failed</source>
        <translation>Failed to add Viewdeck</translation>
    </message>
    <message>
        <source>log_ui_desc_msg_vd_added</source>
        <translation>Viewdeck was added</translation>
    </message>
    <message>
        <source>log_ui_desc_msg_vd_boot</source>
        <translation>Viewdeck was started</translation>
    </message>
    <message>
        <source>log_ui_desc_msg_vd_deleted</source>
        <translation>Viewdeck was deleted</translation>
    </message>
    <message>
        <source>log_ui_desc_msg_vd_dhcp</source>
        <translation>Viewdeck network was set to DHCP</translation>
    </message>
    <message>
        <source>log_ui_desc_msg_vd_disabled</source>
        <translation>Viewdeck was disabled</translation>
    </message>
    <message>
        <source>log_ui_desc_msg_vd_edit_failed</source>
        <translation>Failed to edit Viewdeck</translation>
    </message>
    <message>
        <source>log_ui_desc_msg_vd_edited</source>
        <translation>Viewdeck was edited</translation>
    </message>
    <message>
        <source>log_ui_desc_msg_vd_enabled</source>
        <translation>Viewdeck was enabled</translation>
    </message>
    <message>
        <source>log_ui_desc_msg_vd_fan_failed</source>
        <translation>Viewdeck fan stopped working</translation>
    </message>
    <message>
        <source>log_ui_desc_msg_vd_locked</source>
        <translation>Viewdeck was locked</translation>
    </message>
    <message>
        <source>log_ui_desc_msg_vd_manual</source>
        <translation>Viewdeck network was set to manual</translation>
    </message>
    <message>
        <source>log_ui_desc_msg_vd_overheat</source>
        <translation>Viewdeck is overheating</translation>
    </message>
    <message>
        <source>log_ui_desc_msg_vd_overheat_shutdown</source>
        <translation>Viewdeck shut down from overheating</translation>
    </message>
    <message>
        <source>log_ui_desc_msg_vd_paired</source>
        <translation>Viewdeck was paired</translation>
    </message>
    <message>
        <source>log_ui_desc_msg_vd_renamed</source>
        <translation>Viewdeck was renamed</translation>
    </message>
    <message>
        <source>log_ui_desc_msg_vd_resumed</source>
        <translation>Viewdeck was resumed</translation>
    </message>
    <message>
        <source>log_ui_desc_msg_vd_shutdown</source>
        <translation>Viewdeck was shut down</translation>
    </message>
    <message>
        <source>log_ui_desc_msg_vd_status</source>
        <translation>Viewdeck status was changed</translation>
    </message>
    <message>
        <source>log_ui_desc_msg_vd_unlocked</source>
        <translation>Viewdeck was unlocked</translation>
    </message>
    <message>
        <source>log_ui_desc_msg_vd_upgraded</source>
        <translation>Viewdeck was upgraded</translation>
    </message>
    <message>
        <source>log_ui_desc_msg_vd_usb_detected</source>
        <translation>USB device was connected to Viewdeck</translation>
    </message>
    <message>
        <source>log_ui_desc_rec_storage_installed</source>
        <translation>Recording storage was installed</translation>
    </message>
    <message>
        <source>log_ui_desc_rec_storage_removed</source>
        <translation>Recording storage was removed</translation>
    </message>
    <message>
        <source>log_ui_desc_share_encrypt_unmount</source>
        <translation>Encrypted shared folder was unmounted</translation>
    </message>
    <message>
        <source>log_ui_desc_share_set_accessible</source>
        <translation>Shared folder was made accessible</translation>
    </message>
    <message>
        <source>log_ui_desc_share_set_inaccessible</source>
        <translation>Shared folder was made inaccessible</translation>
    </message>
    <message>
        <source>log_ui_desc_share_snapshot_create_after</source>
        <translation>Shared folder snapshot was taken afterwards</translation>
    </message>
    <message>
        <source>log_ui_desc_share_snapshot_create_before</source>
        <translation>Shared folder snapshot was taken beforehand</translation>
    </message>
    <message>
        <source>log_ui_desc_share_snapshot_restored</source>
        <translation>Shared folder snapshot was restored</translation>
    </message>
    <message>
        <source>login_enter_otp_desc</source>
        <translation>Enter 6-digit code</translation>
    </message>
    <message>
        <source>login_error_account_locked</source>
        <translation>This account has been locked. Please try again later.</translation>
    </message>
    <message>
        <source>login_error_cantlogin</source>
        <translation>Incorrect username or password.</translation>
    </message>
    <message>
        <source>login_error_expired</source>
        <translation>This account has expired.</translation>
    </message>
    <message>
        <source>login_error_guest</source>
        <translation>The guest account cannot log in.</translation>
    </message>
    <message>
        <source>login_error_interrupt</source>
        <translation>You have signed in on another computer. Please log in again.</translation>
    </message>
    <message>
        <source>login_error_max_tries</source>
        <translation>Too many failed login attempts. Please try again later.</translation>
    </message>
    <message>
        <source>login_error_noprivilege</source>
        <translation>This account has no privilege to use Tarnwatch.</translation>
    </message>
    <message>
        <source>login_error_otp_enforced</source>
        <translation>The administrator has turned on mandatory 2-step verification protection for your account. Please log in to Hollex and set up your 2-step verification first.</translation>
    </message>
    <message>
        <source>login_error_otp_failed</source>
        <translation>Wrong verification code. Please try again.</translation>
    </message>
    <message>
        <source>login_error_passwd</source>
        <translation>Incorrect username or password.</translation>
    </message>
    <message>
        <source>login_error_port_invalid</source>
        <translation>The port number is invalid.</translation>
    </message>
    <message>
        <source>login_error_pwd_expired</source>
        <translation>Your password has expired.</translation>
    </message>
    <message>
        <source>login_error_pwd_expired_change</source>
        <translation>Your password has expired. Please change your password.</translation>
    </message>
    <message>
        <source>login_error_systemfull</source>
        <translation>The system is busy. Please try again later.</translation>
    </message>
    <message>
        <source>login_error_timeout</source>
        <translation>The connection timed out.</translation>
    </message>
    <message>
        <source>login_error_two_managers</source>
        <translation>Another manager has logged in.</translation>
    </message>
    <message>
        <source>login_https_performance_tip</source>
        <translation>HTTPS performance</translation>
    </message>
    <message>
        <source>login_https_setting_conflict</source>
        <translation>HTTPS setting conflict</translation>
    </message>
    <message>
        <source>login_join_account_title</source>
        <translation>Enter login credentials</translation>
    </message>
    <message>
        <source>login_keep_me_logged_in</source>
        <translation>Keep me logged in</translation>
    </message>
    <message>
        <source>login_login_after_reboot</source>
        <translation>Login after reboot</translation>
    </message>
    <message>
        <source>login_mail_service_not_enable</source>
        <translation>The mail service of the server is not enabled.</translation>
    </message>
    <message>
        <source>login_mult_manager_login</source>
        <translation>Multiple manager login</translation>
    </message>
    <message>
        <source>login_no_mail_address</source>
        <translation>This account has no e-mail address.</translation>
    </message>
    <message>
        <source>login_otp_code</source>
        <translation>Verification code</translation>
    </message>
    <message>
        <source>login_otp_lost_phone_desc</source>
        <translation>Lost your phone?</translation>
    </message>
    <message>
        <source>login_otp_mail_success</source>
        <translation>An e-mail with an emergency code has been sent to the address of this account.</translation>
    </message>
    <message>
        <source>login_otp_no_emergency_code</source>
        <translation>This account has no emergency code.</translation>
    </message>
    <message>
        <source>login_otp_wrong_input_format</source>
        <translation>Enter the 6- or 8-digit code of your authenticator.</translation>
    </message>
    <message>
        <source>login_provide_https_option</source>
        <translation>Provide HTTPS option</translation>
    </message>
    <message>
        <source>login_relogin_upon_service_enable</source>
        <translation>Log in again upon service enable</translation>
    </message>
    <message>
        <source>login_remember_password</source>
        <translation>Remember password</translation>
    </message>
    <message>
        <source>login_rememberme</source>
        <translation>Remember me</translation>
    </message>
    <message>
        <source>login_settings</source>
        <translation>Settings</translation>
    </message>
    <message>
        <source>login_stop_trying</source>
        <translation>Stop trying</translation>
    </message>
    <message>
        <source>login_trust_device</source>
        <translation>Trust this device</translation>
    </message>
    <message>
        <source>menu_event_list</source>
        <translation>Event list</translation>
    </message>
    <message>
        <source>menu_event_manager</source>
        <translation>Event manager</translation>
    </message>
    <message>
        <source>menu_menu_advance</source>
        <translation>Advanced</translation>
    </message>
    <message>
        <source>menu_menu_device</source>
        <translation>Device</translation>
    </message>
    <message>
        <source>menu_menu_recording</source>
        <translation>Recording</translation>
    </message>
    <message>
        <source>menu_menu_system</source>
        <translation>System</translation>
    </message>
    <message>
        <source>menu_system_manager</source>
        <translation>System manager</translation>
    </message>
    <message>
        <source>notification_show_all</source>
        <translation>Show all</translation>
    </message>
    <message>
        <source>options_account</source>
        <translation>Account</translation>
    </message>
    <message>
        <source>options_auto_login</source>
        <translation>Auto login</translation>
    </message>
    <message>
        <source>options_auto_logout</source>
        <translation>Auto logout</translation>
    </message>
    <message>
        <source>options_auto_logout_avoid_video_playing</source>
        <translation>Do not log out while video is playing</translation>
    </message>
    <message>
        <source>options_auto_logout_description</source>
        <translation>Log out automatically when the client has not been used for the time set below.</translation>
    </message>
    <message>
        <source>options_auto_logout_enable</source>
        <translation>Enable auto logout</translation>
    </message>
    <message>
        <source>options_auto_logout_idle_duration</source>
        <translation>Idle time before logout</translation>
    </message>
    <message>
        <source>options_auto_logout_msg</source>
        <translation>Connection expired. Please log in again.</translation>
    </message>
    <message>
        <source>options_background_color</source>
        <translation>Background color</translation>
    </message>
    <message>
        <source>options_change_password_desc</source>
        <translation>Change your password</translation>
    </message>
    <message>
        <source>options_color_black</source>
        <translation>Black</translation>
    </message>
    <message>
        <source>options_color_light_gray</source>
        <translation>Light gray</translation>
    </message>
    <message>
        <source>options_customize_color</source>
        <translation>Customize color</translation>
    </message>
    <message>
        <source>options_customize_wallpaper</source>
        <translation>Customize wallpaper</translation>
    </message>
    <message>
        <source>options_default_app</source>
        <translation>Default app</translation>
    </message>
    <message>
        <source>options_disable_logout_confirm</source>
        <translation>Are you sure you want to turn off the automatic logout?</translation>
    </message>
    <message>
        <source>options_display_time_from</source>
        <translation>Show times in the time zone of</translation>
    </message>
    <message>
        <source>options_display_time_from_client_tip</source>
        <translation>Times are shown in the time zone of this computer instead of the server's.</translation>
    </message>
    <message>
        <source>options_enable_auto_login</source>
        <translation>Enable auto login</translation>
    </message>
    <message>
        <source>options_enable_default_app</source>
        <translation>Enable default app</translation>
    </message>
    <message>
        <source>options_enable_resource_monitor</source>
        <translation>Enable resource monitor</translation>
    </message>
    <message>
        <source>options_enable_resource_monitor_from_server</source>
        <translation>Enable resource monitor from server</translation>
    </message>
    <message>
        <source>options_error_files</source>
        <translation>Error occurred on</translation>
    </message>
    <message>
        <source>options_error_format</source>
        <translation>Unsupported format.</translation>
    </message>
    <message>
        <source>options_error_size</source>
        <translation>Error size</translation>
    </message>
    <message>
        <source>options_high_performance</source>
        <translation>High performance</translation>
    </message>
    <message>
        <source>options_high_quality</source>
        <translation>High quality</translation>
    </message>
    <message>
        <source>options_liveview_fullscreen_hint</source>
        <translation>Live view full screen</translation>
    </message>
    <message>
        <source>options_local_display_setting</source>
        <translation>Local display setting</translation>
    </message>
    <message>
        <source>options_login_background_position_center</source>
        <translation>Center</translation>
    </message>
    <message>
        <source>options_login_background_position_fill</source>
        <translation>Fill</translation>
    </message>
    <message>
        <source>options_login_background_position_fit</source>
        <translation>Fit</translation>
    </message>
    <message>
        <source>options_login_background_position_stretch</source>
        <translation>Stretch</translation>
    </message>
    <message>
        <source>options_login_background_position_tile</source>
        <translation>Tile</translation>
    </message>
    <message>
        <source>options_my_favorite</source>
        <translation>My favorite</translation>
    </message>
    <message>
        <source>options_others</source>
        <translation>Others</translation>
    </message>
    <message>
        <source>options_preserve_play_rate</source>
        <translation>Preserve play rate</translation>
    </message>
    <message>
        <source>options_prompt_size</source>
        <translation>Prompt size</translation>
    </message>
    <message>
        <source>options_remember_window_state</source>
        <translation>Remember window state</translation>
    </message>
    <message>
        <source>options_reset_desktop</source>
        <translation>Reset desktop</translation>
    </message>
    <message>
        <source>options_reset_desktop_status</source>
        <translation>Desktop layout</translation>
    </message>
    <message>
        <source>options_reset_desktop_status_warn</source>
        <translation>The desktop shortcuts, the wallpaper and the saved window positions will return to their defaults. Continue?</translation>
    </message>
    <message>
        <source>options_select_image</source>
        <translation>Select image</translation>
    </message>
    <message>
        <source>options_show_time_from_client</source>
        <translation>Show time from client</translation>
    </message>
    <message>
        <source>options_show_time_from_client_tip</source>
        <translation>Show time from client</translation>
    </message>
    <message>
        <source>options_suggest_restart_localdisplay</source>
        <translation>The change takes effect after the local display restarts. Restart it now?</translation>
    </message>
    <message>
        <source>options_sync_sld_auto_login</source>
        <translation>Use the same automatic login on the local display of the server.</translation>
    </message>
    <message>
        <source>options_test_password</source>
        <translation>Test the password</translation>
    </message>
    <message>
        <source>options_text_color</source>
        <translation>Text color</translation>
    </message>
    <message>
        <source>options_time_setting_refresh_confirm</source>
        <translation>The time setting has been changed. Windows will be refreshed to show the new times. Do you want to continue?</translation>
    </message>
    <message>
        <source>options_timeout_field</source>
        <translation>Timeout field</translation>
    </message>
    <message>
        <source>options_video_background_color</source>
        <translation>Video background color</translation>
    </message>
    <message>
        <source>options_video_scaling</source>
        <translation>Video scaling</translation>
    </message>
    <message>
        <source>options_video_settings</source>
        <translation>Video settings</translation>
    </message>
    <message>
        <source>pushservice_note_for_add_contact</source>
        <translation>Note for add contact</translation>
    </message>
    <message>
        <source>recording_action_rule_mode</source>
        <translation>Action Rule</translation>
    </message>
    <message>
        <source>recording_custom_mode</source>
        <translation>Custom mode</translation>
    </message>
    <message>
        <source>recording_digital_input_mode</source>
        <translation>Digital input mode</translation>
    </message>
    <message>
        <source>recording_edge_storage_mode</source>
        <translation>Edge Storage</translation>
    </message>
    <message>
        <source>recording_manual_mode</source>
        <translation>Manual</translation>
    </message>
    <message>
        <source>recording_motion_detection_mode</source>
        <translation>Motion Detection</translation>
    </message>
    <message>
        <source>recording_recording_mode</source>
        <translation>Recording Mode</translation>
    </message>
    <message>
        <source>roi_area_name</source>
        <translation>Area name</translation>
    </message>
    <message>
        <source>roi_note_for_secect_multi_area</source>
        <translation>Note for select multi area</translation>
    </message>
    <message>
        <source>rtsp_audio_port</source>
        <translation>Audio port</translation>
    </message>
    <message>
        <source>rtsp_enable_liveview_multicast</source>
        <translation>Enable live view multicast</translation>
    </message>
    <message>
        <source>rtsp_enable_mobile_multicast</source>
        <translation>Enable mobile multicast</translation>
    </message>
    <message>
        <source>rtsp_enable_mobile_multicast_info</source>
        <translation>Enable mobile multicast information</translation>
    </message>
    <message>
        <source>rtsp_enable_multicast</source>
        <translation>Enable multicast</translation>
    </message>
    <message>
        <source>rtsp_get_stream_path</source>
        <translation>Share stream path</translation>
    </message>
    <message>
        <source>rtsp_group_address</source>
        <translation>Group address</translation>
    </message>
    <message>
        <source>rtsp_liveview_settings</source>
        <translation>Live view settings</translation>
    </message>
    <message>
        <source>rtsp_multicast</source>
        <translation>Multicast</translation>
    </message>
    <message>
        <source>rtsp_multicast_audio_port</source>
        <translation>Multicast audio port</translation>
    </message>
    <message>
        <source>rtsp_multicast_group_address</source>
        <translation>Multicast group address</translation>
    </message>
    <message>
        <source>rtsp_multicast_group_address_info</source>
        <translation>The value is valid within the range between 224.0.1.0 and 239.255.255.255.&lt;br&gt;Note: Any two cameras cannot have the same group address and audio/video port.</translation>
    </message>
    <message>
        <source>rtsp_multicast_setting</source>
        <translation>Multicast Settings</translation>
    </message>
    <message>
        <source>rtsp_multicast_video_port</source>
        <translation>Multicast video port</translation>
    </message>
    <message>
        <source>rtsp_multicast_video_port_info</source>
        <translation>Multicast video port information</translation>
    </message>
    <message>
        <source>rtsp_path_timeout_one_hour</source>
        <translation>1 hour</translation>
    </message>
    <message>
        <source>rtsp_path_valid_time</source>
        <translation>Duration of validity</translation>
    </message>
    <message>
        <source>rtsp_rtsp_over_http_path</source>
        <translation>RTSP over HTTP path</translation>
    </message>
    <message>
        <source>rtsp_rtsp_path</source>
        <translation>RTSP path</translation>
    </message>
    <message>
        <source>rtsp_stm_share_path</source>
        <translation>Stream Sharing Path</translation>
    </message>
    <message>
        <source>rtsp_stream_path</source>
        <translation>Stream Path</translation>
    </message>
    <message>
        <source>rtsp_valid_time_tip</source>
        <translation>When your stream sharing path expires, the already connected streams will not be terminated by the system. However, you will need to get a new path to create a new connection after disconnection.</translation>
    </message>
    <message>
        <source>rtsp_video_port</source>
        <translation>Video port</translation>
    </message>
    <message>
        <source>share_folder_add_share_folder</source>
        <translation>Add share folder</translation>
    </message>
    <message>
        <source>share_folder_bad_remote_folder</source>
        <translation>Invalid folder path. Hover your mouse over @DQ@i@DQ@ to see an example.</translation>
    </message>
    <message>
        <source>share_folder_conn_err_cifs</source>
        <translation>Connection error CIFS</translation>
    </message>
    <message>
        <source>share_folder_conn_err_nfs</source>
        <translation>Connection error NFS</translation>
    </message>
    <message>
        <source>share_folder_conn_err_umount</source>
        <translation>Connection error unmount</translation>
    </message>
    <message>
        <source>share_folder_conn_rv_fail</source>
        <translation>Failed to connect to the remote folder. Please make sure the remote server is accessible via CIFS protocol.</translation>
    </message>
    <message>
        <source>share_folder_create_folder</source>
        <translation>Create folder</translation>
    </message>
    <message>
        <source>share_folder_del_hollex_local_share</source>
        <translation>Delete Hollex local share</translation>
    </message>
    <message>
        <source>share_folder_del_share_check_confirm</source>
        <translation>I understand that the data in the shared folder will be deleted.</translation>
    </message>
    <message>
        <source>share_folder_del_share_confirm</source>
        <translation>Are you sure you want to delete the selected shared folder(s)?</translation>
    </message>
    <message>
        <source>share_folder_del_share_confirm_note</source>
        <translation>All data in the shared folder will be deleted and cannot be restored.</translation>
    </message>
    <message>
        <source>share_folder_disconnect_fail</source>
        <translation>Failed to unmount the remote folder. Please check if it is occupied by other users.</translation>
    </message>
    <message>
        <source>share_folder_edit_hard_check_fail</source>
        <translation>Edit hard check fail</translation>
    </message>
    <message>
        <source>share_folder_edit_soft_check_fail</source>
        <translation>Edit soft check fail</translation>
    </message>
    <message>
        <source>share_folder_enc_mount_point_not_empty</source>
        <translation>Encrypted mount point not empty</translation>
    </message>
    <message>
        <source>share_folder_encryption_password_invalid</source>
        <translation>Encryption password invalid</translation>
    </message>
    <message>
        <source>share_folder_enter_folder_name</source>
        <translation>Enter folder name</translation>
    </message>
    <message>
        <source>share_folder_err_skeinhold</source>
        <translation>Failed to mount the remote folder: Skeinhold reported an error.</translation>
    </message>
    <message>
        <source>share_folder_err_no_such_device</source>
        <translation>Failed to find the remote folder. Please check the name of the remote server and the remote folder and try again.</translation>
    </message>
    <message>
        <source>share_folder_err_permission_denied</source>
        <translation>Failed to access the remote folder with the provided user credentials. Please check the account name and password and try again.</translation>
    </message>
    <message>
        <source>share_folder_err_user_home</source>
        <translation>Please select a subfolder within users' home folder as the mounting destination.</translation>
    </message>
    <message>
        <source>share_folder_error_empty_name</source>
        <translation>Please enter a name.</translation>
    </message>
    <message>
        <source>share_folder_error_file_exist</source>
        <translation>A file or folder of this name already exists.</translation>
    </message>
    <message>
        <source>share_folder_error_folder_busy</source>
        <translation>Failed to make changes to the folder because it is mounted as a remote folder or virtual drive. Unmount the remote folder or virtual drive and then try again.</translation>
    </message>
    <message>
        <source>share_folder_error_key_file</source>
        <translation>Error key file</translation>
    </message>
    <message>
        <source>share_folder_error_long_path</source>
        <translation>The name is too long.</translation>
    </message>
    <message>
        <source>share_folder_error_mp_encshare</source>
        <translation>You are not allowed to mount a remote folder or virtual drive within an encrypted shared folder.</translation>
    </message>
    <message>
        <source>share_folder_error_mp_external</source>
        <translation>You are not allowed to mount a remote folder or virtual drive on an external disk.</translation>
    </message>
    <message>
        <source>share_folder_error_mp_mp</source>
        <translation>You are not allowed to mount a remote folder or virtual drive within another remote folder or virtual drive.</translation>
    </message>
    <message>
        <source>share_folder_error_mp_share</source>
        <translation>You cannot mount a remote folder or virtual drive on a shared folder. Mount it on a subfolder instead.</translation>
    </message>
    <message>
        <source>share_folder_error_privilege_not_enough</source>
        <translation>You do not have permission to do this in this folder.</translation>
    </message>
    <message>
        <source>share_folder_error_reserved_name</source>
        <translation>This name is reserved. Please choose another name.</translation>
    </message>
    <message>
        <source>share_folder_error_save_property</source>
        <translation>Failed to save properties.</translation>
    </message>
    <message>
        <source>share_folder_error_volume_not_available</source>
        <translation>Error volume not available</translation>
    </message>
    <message>
        <source>share_folder_example</source>
        <translation>Example</translation>
    </message>
    <message>
        <source>share_folder_fs_protocol</source>
        <translation>File system protocol</translation>
    </message>
    <message>
        <source>share_folder_get_lock_failed</source>
        <translation>This shared folder is locked by another process. Please try again later.</translation>
    </message>
    <message>
        <source>share_folder_hint_select_no_cow_folder</source>
        <translation>Hint select no cow folder</translation>
    </message>
    <message>
        <source>share_folder_invalid_local_host</source>
        <translation>You can only enter the IP or server name from another server.</translation>
    </message>
    <message>
        <source>share_folder_keep_hollex_local_share</source>
        <translation>Keep Hollex local share</translation>
    </message>
    <message>
        <source>share_folder_keep_hollex_remote_share</source>
        <translation>Keep Hollex remote share</translation>
    </message>
    <message>
        <source>share_folder_limit_rec_storage</source>
        <translation>Limit recording storage</translation>
    </message>
    <message>
        <source>share_folder_local_folder</source>
        <translation>Local folder</translation>
    </message>
    <message>
        <source>share_folder_migrating</source>
        <translation>Migrating</translation>
    </message>
    <message>
        <source>share_folder_mount_on_boot</source>
        <translation>Mount on boot</translation>
    </message>
    <message>
        <source>share_folder_mount_point_not_empty</source>
        <translation>The destination should be an empty folder.</translation>
    </message>
    <message>
        <source>share_folder_mount_remote_fail_reach_limit</source>
        <translation>The number of your remote folders has reached the maximum limit. Please unmount some remote folders and try again.</translation>
    </message>
    <message>
        <source>share_folder_mount_remote_folder</source>
        <translation>Mount remote folder</translation>
    </message>
    <message>
        <source>share_folder_mount_remote_recording_storage</source>
        <translation>Mount remote recording storage</translation>
    </message>
    <message>
        <source>share_folder_no_avaliable_folder</source>
        <translation>No available folders</translation>
    </message>
    <message>
        <source>share_folder_no_avaliable_folder_and_guide</source>
        <translation>No available folder and guide</translation>
    </message>
    <message>
        <source>share_folder_no_such_share</source>
        <translation>No such share</translation>
    </message>
    <message>
        <source>share_folder_not_support</source>
        <translation>This action is not supported.</translation>
    </message>
    <message>
        <source>share_folder_plz_select_no_cow_folder</source>
        <translation>Please select no cow folder</translation>
    </message>
    <message>
        <source>share_folder_reconnect</source>
        <translation>Reconnect</translation>
    </message>
    <message>
        <source>share_folder_remote_folder</source>
        <translation>Remote folder</translation>
    </message>
    <message>
        <source>share_folder_select_existing_folder</source>
        <translation>Select existing folder</translation>
    </message>
    <message>
        <source>share_folder_select_folder</source>
        <translation>Select folder</translation>
    </message>
    <message>
        <source>share_folder_select_mounted_remote_folder</source>
        <translation>Select mounted remote folder</translation>
    </message>
    <message>
        <source>share_folder_share_already_exist</source>
        <translation>A shared folder with the same name already exists. Please enter another name.</translation>
    </message>
    <message>
        <source>share_folder_share_encryption</source>
        <translation>Share encryption</translation>
    </message>
    <message>
        <source>share_folder_share_encryption_decrypt</source>
        <translation>Decrypt</translation>
    </message>
    <message>
        <source>share_folder_share_encryption_enable</source>
        <translation>Enable</translation>
    </message>
    <message>
        <source>share_folder_share_encryption_encrypt</source>
        <translation>Encrypt</translation>
    </message>
    <message>
        <source>share_folder_share_encryption_encrypt_confirm</source>
        <translation>Are you sure you want to encrypt this shared folder?</translation>
    </message>
    <message>
        <source>share_folder_share_encryption_exportkey</source>
        <translation>Export key</translation>
    </message>
    <message>
        <source>share_folder_share_encryption_importfrom</source>
        <translation>Import from</translation>
    </message>
    <message>
        <source>share_folder_share_encryption_key</source>
        <translation>Key</translation>
    </message>
    <message>
        <source>share_folder_share_encryption_key_confirm</source>
        <translation>Confirm encryption key</translation>
    </message>
    <message>
        <source>share_folder_share_encryption_keyinput</source>
        <translation>Key input</translation>
    </message>
    <message>
        <source>share_folder_share_folder_name</source>
        <translation>Share folder name</translation>
    </message>
    <message>
        <source>share_folder_share_folder_volume</source>
        <translation>Share folder volume</translation>
    </message>
    <message>
        <source>share_folder_share_forbidden</source>
        <translation>This shared folder is currently unavailable. Please check the folder status and try again.</translation>
    </message>
    <message>
        <source>share_folder_share_hide</source>
        <translation>Share hide</translation>
    </message>
    <message>
        <source>share_folder_share_integrity_protection_enable</source>
        <translation>Share integrity protection enable</translation>
    </message>
    <message>
        <source>share_folder_tip_enable_cow</source>
        <translation>Enable cow</translation>
    </message>
    <message>
        <source>share_folder_tip_enable_encrypt</source>
        <translation>Enable encrypt</translation>
    </message>
    <message>
        <source>share_folder_totalsize</source>
        <translation>Total size</translation>
    </message>
    <message>
        <source>share_folder_umount_fail</source>
        <translation>Failed to unmount the virtual drive. Please check if it is occupied by other users.</translation>
    </message>
    <message>
        <source>share_folder_unmount_hollex_remote_share</source>
        <translation>Unmount Hollex remote share</translation>
    </message>
    <message>
        <source>share_folder_unmounted</source>
        <translation>Unmounted</translation>
    </message>
    <message>
        <source>share_folder_volume_filesystem</source>
        <translation>Volume file system</translation>
    </message>
    <message>
        <source>share_folder_volume_free_size</source>
        <translation>Volume free size</translation>
    </message>
    <message>
        <source>share_folder_wizard_install_default_folder_title</source>
        <translation>Default folder</translation>
    </message>
    <message>
        <source>share_folder_wizard_install_folder_cow_tip</source>
        <translation>Folder cow</translation>
    </message>
    <message>
        <source>share_folder_wizard_install_notice</source>
        <translation>Notice</translation>
    </message>
    <message>
        <source>share_folder_wizard_install_perf_tip</source>
        <translation>Performance</translation>
    </message>
    <message>
        <source>share_folder_wizard_install_title</source>
        <translation>Title</translation>
    </message>
    <message>
        <source>smartsearch_advanced</source>
        <translation>Advanced</translation>
    </message>
    <message>
        <source>smartsearch_alarm_time</source>
        <translation>Alarm time</translation>
    </message>
    <message>
        <source>smartsearch_alert_no_video</source>
        <translation>No videos in the specified time period.</translation>
    </message>
    <message>
        <source>smartsearch_alert_search_finish</source>
        <translation>Smart Search has finished.</translation>
    </message>
    <message>
        <source>smartsearch_alert_set_object</source>
        <translation>Set object</translation>
    </message>
    <message>
        <source>smartsearch_alert_set_zone</source>
        <translation>Please drag on the grid to set detection zone(s).</translation>
    </message>
    <message>
        <source>smartsearch_all</source>
        <translation>All</translation>
    </message>
    <message>
        <source>smartsearch_attributes</source>
        <translation>Attributes</translation>
    </message>
    <message>
        <source>smartsearch_available_time</source>
        <translation>Assigned Time Slot</translation>
    </message>
    <message>
        <source>smartsearch_clear</source>
        <translation>Clear</translation>
    </message>
    <message>
        <source>smartsearch_clear_all</source>
        <translation>Clear all</translation>
    </message>
    <message>
        <source>smartsearch_confirm_search_next_day</source>
        <translation>The end of the day has been reached. Do you want to search the next day?</translation>
    </message>
    <message>
        <source>smartsearch_continue_search</source>
        <translation>Continue search</translation>
    </message>
    <message>
        <source>smartsearch_control_title</source>
        <translation>Control</translation>
    </message>
    <message>
        <source>smartsearch_description</source>
        <translation>Description</translation>
    </message>
    <message>
        <source>smartsearch_display_tracking_lines</source>
        <translation>Display tracking lines</translation>
    </message>
    <message>
        <source>smartsearch_dwell_time</source>
        <translation>Dwell time</translation>
    </message>
    <message>
        <source>smartsearch_edit_detection_zone</source>
        <translation>Detection Zone</translation>
    </message>
    <message>
        <source>smartsearch_edit_object_size</source>
        <translation>Edit object size</translation>
    </message>
    <message>
        <source>smartsearch_go_next_hour</source>
        <translation>Skip forward 1 hour</translation>
    </message>
    <message>
        <source>smartsearch_go_prev_hour</source>
        <translation>Skip backward 1 hour</translation>
    </message>
    <message>
        <source>smartsearch_high_sensitivity</source>
        <translation>High sensitivity</translation>
    </message>
    <message>
        <source>smartsearch_in</source>
        <translation>In</translation>
    </message>
    <message>
        <source>smartsearch_include</source>
        <translation>Include</translation>
    </message>
    <message>
        <source>smartsearch_interval</source>
        <translation>Interval</translation>
    </message>
    <message>
        <source>smartsearch_interval_all</source>
        <translation>All Frames</translation>
    </message>
    <message>
        <source>smartsearch_invalid_search_end_time</source>
        <translation>Search start time must be earlier than end time. Do you want to go to the setup page now?</translation>
    </message>
    <message>
        <source>smartsearch_low_sensitivity</source>
        <translation>Low sensitivity</translation>
    </message>
    <message>
        <source>smartsearch_medium_sensitivity</source>
        <translation>Medium sensitivity</translation>
    </message>
    <message>
        <source>smartsearch_mount_cannot_lock</source>
        <translation>Mounted recordings cannot be locked/unlocked.</translation>
    </message>
    <message>
        <source>smartsearch_no_camera_available</source>
        <translation>No camera available.</translation>
    </message>
    <message>
        <source>smartsearch_no_item_list</source>
        <translation>No matched item</translation>
    </message>
    <message>
        <source>smartsearch_out</source>
        <translation>Out</translation>
    </message>
    <message>
        <source>smartsearch_result_list_title</source>
        <translation>Result List</translation>
    </message>
    <message>
        <source>smartsearch_search_area</source>
        <translation>Area</translation>
    </message>
    <message>
        <source>smartsearch_search_done</source>
        <translation>Done</translation>
    </message>
    <message>
        <source>smartsearch_search_end_time</source>
        <translation>Specify the end time for search</translation>
    </message>
    <message>
        <source>smartsearch_search_result</source>
        <translation>Result</translation>
    </message>
    <message>
        <source>smartsearch_search_type</source>
        <translation>Type</translation>
    </message>
    <message>
        <source>smartsearch_search_type_focus_lost</source>
        <translation>Focus Lost</translation>
    </message>
    <message>
        <source>smartsearch_search_type_foreign_object</source>
        <translation>Foreign Object</translation>
    </message>
    <message>
        <source>smartsearch_search_type_loitering_detection</source>
        <translation>No-Idle Zone</translation>
    </message>
    <message>
        <source>smartsearch_search_type_missing_object</source>
        <translation>Missing Object</translation>
    </message>
    <message>
        <source>smartsearch_search_type_motion</source>
        <translation>Motion Detection</translation>
    </message>
    <message>
        <source>smartsearch_search_type_object_counting</source>
        <translation>Object counting</translation>
    </message>
    <message>
        <source>smartsearch_search_type_occlusion</source>
        <translation>Camera Occlusion</translation>
    </message>
    <message>
        <source>smartsearch_search_type_virtual_fence</source>
        <translation>Virtual fence</translation>
    </message>
    <message>
        <source>smartsearch_sec_dwell_time</source>
        <translation>{0} second(s) of dwell time</translation>
    </message>
    <message>
        <source>smartsearch_select_all</source>
        <translation>Select all</translation>
    </message>
    <message>
        <source>smartsearch_sensitivity</source>
        <translation>Sensitivity</translation>
    </message>
    <message>
        <source>smartsearch_sensitivity_high</source>
        <translation>Sensitivity high</translation>
    </message>
    <message>
        <source>smartsearch_sensitivity_low</source>
        <translation>Sensitivity low</translation>
    </message>
    <message>
        <source>smartsearch_sensitivity_medium</source>
        <translation>Sensitivity medium</translation>
    </message>
    <message>
        <source>smartsearch_show_on_screen</source>
        <translation>Show on screen</translation>
    </message>
    <message>
        <source>smartsearch_specify_attributes</source>
        <translation>Specify recording mode(s)</translation>
    </message>
    <message>
        <source>smartsearch_specify_interval</source>
        <translation>Specify search interval</translation>
    </message>
    <message>
        <source>smartsearch_start_search</source>
        <translation>Search</translation>
    </message>
    <message>
        <source>smartsearch_stop_search</source>
        <translation>Pause</translation>
    </message>
    <message>
        <source>smartsearch_sub_image_size</source>
        <translation>Sub image size</translation>
    </message>
    <message>
        <source>smartsearch_sub_object_size</source>
        <translation>{0}x object size</translation>
    </message>
    <message>
        <source>smartsearch_wrong_direction</source>
        <translation>Wrong direction</translation>
    </message>
    <message>
        <source>snapshot_add_timestamp</source>
        <translation>Add timestamp</translation>
    </message>
    <message>
        <source>snapshot_always_show</source>
        <translation>Always show</translation>
    </message>
    <message>
        <source>snapshot_append_timestamp</source>
        <translation>Add timestamp when downloading snapshots</translation>
    </message>
    <message>
        <source>snapshot_archive</source>
        <translation>Snapshot Archive</translation>
    </message>
    <message>
        <source>snapshot_blur</source>
        <translation>Blur</translation>
    </message>
    <message>
        <source>snapshot_del_all_confirm_msg</source>
        <translation>All snapshots from all cameras will be deleted. Are you sure you want to continue?</translation>
    </message>
    <message>
        <source>snapshot_del_all_warning</source>
        <translation>All filtered snapshots ({0} in total) will be deleted. Are you sure you want to continue?</translation>
    </message>
    <message>
        <source>snapshot_del_warning</source>
        <translation>The snapshot will be deleted. Do you want to continue?</translation>
    </message>
    <message>
        <source>snapshot_display_duration_setting</source>
        <translation>Display duration setting</translation>
    </message>
    <message>
        <source>snapshot_display_duration_tip</source>
        <translation>Display duration</translation>
    </message>
    <message>
        <source>snapshot_editor_cnt_limit</source>
        <translation>Editor count limit</translation>
    </message>
    <message>
        <source>snapshot_filesize_limit</source>
        <translation>Limit the snapshot folder size up to</translation>
    </message>
    <message>
        <source>snapshot_last_duration</source>
        <translation>Last duration</translation>
    </message>
    <message>
        <source>snapshot_last_seconds</source>
        <translation>Last seconds</translation>
    </message>
    <message>
        <source>snapshot_lock_warning</source>
        <translation>Locked snapshots cannot be deleted.</translation>
    </message>
    <message>
        <source>snapshot_mask</source>
        <translation>Mask</translation>
    </message>
    <message>
        <source>snapshot_modified</source>
        <translation>Modified</translation>
    </message>
    <message>
        <source>snapshot_naming_rule</source>
        <translation>Name downloaded snapshots according to</translation>
    </message>
    <message>
        <source>snapshot_no_snapshot_tip</source>
        <translation>No snapshots.</translation>
    </message>
    <message>
        <source>snapshot_not_support_tip</source>
        <translation>Not support</translation>
    </message>
    <message>
        <source>snapshot_recording_storage</source>
        <translation>Snapshot storage</translation>
    </message>
    <message>
        <source>snapshot_rotate_left</source>
        <translation>Rotate left</translation>
    </message>
    <message>
        <source>snapshot_rotate_right</source>
        <translation>Rotate right</translation>
    </message>
    <message>
        <source>snapshot_save</source>
        <translation>Save</translation>
    </message>
    <message>
        <source>snapshot_save_as</source>
        <translation>Save As</translation>
    </message>
    <message>
        <source>snapshot_save_modify_tip</source>
        <translation>Save modify</translation>
    </message>
    <message>
        <source>snapshot_save_new_tip</source>
        <translation>Save new</translation>
    </message>
    <message>
        <source>snapshot_save_tip</source>
        <translation>Save</translation>
    </message>
    <message>
        <source>snapshot_share_location</source>
        <translation>Snapshots are located in {0}</translation>
    </message>
    <message>
        <source>snapshot_snapshot_editor</source>
        <translation>Snapshot editor</translation>
    </message>
    <message>
        <source>snapshot_snapshot_sort_rule</source>
        <translation>Sort snapshot according to</translation>
    </message>
    <message>
        <source>snapshot_snapshot_time</source>
        <translation>Snapshot taken time</translation>
    </message>
    <message>
        <source>snapshot_snapshot_viewer</source>
        <translation>Snapshot viewer</translation>
    </message>
    <message>
        <source>snapshot_storage_unavailable</source>
        <translation>The snapshot storage is not available.</translation>
    </message>
    <message>
        <source>snapshot_video_time</source>
        <translation>Video recorded time</translation>
    </message>
    <message>
        <source>tq_centralized_access_block</source>
        <translation>Access Block</translation>
    </message>
    <message>
        <source>tq_centralized_access_from_rec</source>
        <translation>Access from recording</translation>
    </message>
    <message>
        <source>tq_centralized_add_batch</source>
        <translation>Batch Add Server Wizard</translation>
    </message>
    <message>
        <source>tq_centralized_add_server</source>
        <translation>Add Server</translation>
    </message>
    <message>
        <source>tq_centralized_add_server_wizard</source>
        <translation>Add Server Wizard</translation>
    </message>
    <message>
        <source>tq_centralized_added_camera</source>
        <translation>Cameras</translation>
    </message>
    <message>
        <source>tq_centralized_admin_password</source>
        <translation>Admin password</translation>
    </message>
    <message>
        <source>tq_centralized_advanced_setting</source>
        <translation>Advanced setting</translation>
    </message>
    <message>
        <source>tq_centralized_all_servers</source>
        <translation>All Servers</translation>
    </message>
    <message>
        <source>tq_centralized_apply_naming_rule</source>
        <translation>Apply naming rule</translation>
    </message>
    <message>
        <source>tq_centralized_auto</source>
        <translation>Auto</translation>
    </message>
    <message>
        <source>tq_centralized_batch_add_server</source>
        <translation>Batch add server</translation>
    </message>
    <message>
        <source>tq_centralized_batch_edit_wizard_tle</source>
        <translation>Batch edit wizard title</translation>
    </message>
    <message>
        <source>tq_centralized_cam_to_migrate</source>
        <translation>Cameras to Migrate</translation>
    </message>
    <message>
        <source>tq_centralized_cannot_edit_cuz_duplicated</source>
        <translation>You cannot enter the IP address and port of another server. Please check and try again.</translation>
    </message>
    <message>
        <source>tq_centralized_clear_pairing_status</source>
        <translation>Clear Pairing Status</translation>
    </message>
    <message>
        <source>tq_centralized_clear_pairing_status_comfirm</source>
        <translation>Are you sure you want to clear the pairing status?</translation>
    </message>
    <message>
        <source>tq_centralized_click_disable_rec_server_msg</source>
        <translation>CMS service is disabled on this server. Please click @LTS@b@GTS@Enable@LTS@/b@GTS@ to activate its CMS service.</translation>
    </message>
    <message>
        <source>tq_centralized_client_cms_key_name</source>
        <translation>Client CMS key name</translation>
    </message>
    <message>
        <source>tq_centralized_cms_change_reload</source>
        <translation>CMS change reload</translation>
    </message>
    <message>
        <source>tq_centralized_cms_closed_reload</source>
        <translation>Centralized Management System (CMS) service has been disabled by another administrator. The page will be refreshed.</translation>
    </message>
    <message>
        <source>tq_centralized_cms_mode</source>
        <translation>CMS Mode</translation>
    </message>
    <message>
        <source>tq_centralized_cms_setting</source>
        <translation>CMS setting</translation>
    </message>
    <message>
        <source>tq_centralized_conn_failed_wrong_host</source>
        <translation>Connection failed. Please select the original host server.</translation>
    </message>
    <message>
        <source>tq_centralized_create_rec_server</source>
        <translation>Create recording server</translation>
    </message>
    <message>
        <source>tq_centralized_custom_name</source>
        <translation>Custom name</translation>
    </message>
    <message>
        <source>tq_centralized_default_hb_name</source>
        <translation>Default Hollebox name</translation>
    </message>
    <message>
        <source>tq_centralized_description</source>
        <translation>Description</translation>
    </message>
    <message>
        <source>tq_centralized_diff_server_mode_error</source>
        <translation>The server mode was changed from the original one. Please check and try again.</translation>
    </message>
    <message>
        <source>tq_centralized_disable</source>
        <translation>Disable</translation>
    </message>
    <message>
        <source>tq_centralized_hollex_version</source>
        <translation>Hollex Version</translation>
    </message>
    <message>
        <source>tq_centralized_dup_server</source>
        <translation>This server already exists and cannot be added.</translation>
    </message>
    <message>
        <source>tq_centralized_duplicate_server_name</source>
        <translation>Server name cannot be repeated. Please specify a different name and try again.</translation>
    </message>
    <message>
        <source>tq_centralized_edit_rec_server</source>
        <translation>Edit recording server</translation>
    </message>
    <message>
        <source>tq_centralized_edit_slave_hb</source>
        <translation>Edit Server</translation>
    </message>
    <message>
        <source>tq_centralized_enable</source>
        <translation>Enable</translation>
    </message>
    <message>
        <source>tq_centralized_enable_cms_client_wizard</source>
        <translation>Enable CMS client wizard</translation>
    </message>
    <message>
        <source>tq_centralized_enable_cms_service</source>
        <translation>Enable CMS service</translation>
    </message>
    <message>
        <source>tq_centralized_enable_dup_server_alert_msg</source>
        <translation>Enable duplicate server</translation>
    </message>
    <message>
        <source>tq_centralized_enable_samba_warning</source>
        <translation>Windows File Service will be enabled after switching to recording server. Do you want to continue?</translation>
    </message>
    <message>
        <source>tq_centralized_enable_samba_warning_when_search</source>
        <translation>Please enable the Windows file service (SMB) to search for recording servers.</translation>
    </message>
    <message>
        <source>tq_centralized_enable_video_relay</source>
        <translation>Enable video relay</translation>
    </message>
    <message>
        <source>tq_centralized_error_rekey</source>
        <translation>Error rekey</translation>
    </message>
    <message>
        <source>tq_centralized_failover_server_info_title</source>
        <translation>Failover server information</translation>
    </message>
    <message>
        <source>tq_centralized_failover_server_mode</source>
        <translation>Failover server mode</translation>
    </message>
    <message>
        <source>tq_centralized_failover_standby</source>
        <translation>Standby</translation>
    </message>
    <message>
        <source>tq_centralized_failovered</source>
        <translation>Failed over</translation>
    </message>
    <message>
        <source>tq_centralized_failovered_header</source>
        <translation>Failed Over</translation>
    </message>
    <message>
        <source>tq_centralized_from_server</source>
        <translation>Server</translation>
    </message>
    <message>
        <source>tq_centralized_host_disabled_on_nanobox_msg</source>
        <translation>Host disabled on nanobox</translation>
    </message>
    <message>
        <source>tq_centralized_host_server_mode</source>
        <translation>Host server mode</translation>
    </message>
    <message>
        <source>tq_centralized_label_none</source>
        <translation>Label none</translation>
    </message>
    <message>
        <source>tq_centralized_label_server</source>
        <translation>Server</translation>
    </message>
    <message>
        <source>tq_centralized_lock_hint</source>
        <translation>Lock</translation>
    </message>
    <message>
        <source>tq_centralized_lock_rec_server</source>
        <translation>Lock me (Recommended)</translation>
    </message>
    <message>
        <source>tq_centralized_lock_recserver</source>
        <translation>Prevent other CMS hosts from pairing with this recording server</translation>
    </message>
    <message>
        <source>tq_centralized_lock_setting</source>
        <translation>Lock Setting</translation>
    </message>
    <message>
        <source>tq_centralized_lock_status</source>
        <translation>Lock status</translation>
    </message>
    <message>
        <source>tq_centralized_login_hb_describe</source>
        <translation>Login Hollebox</translation>
    </message>
    <message>
        <source>tq_centralized_login_hb_name</source>
        <translation>Enable CMS Service</translation>
    </message>
    <message>
        <source>tq_centralized_migrate</source>
        <translation>Migrate</translation>
    </message>
    <message>
        <source>tq_centralized_migrate_all_files</source>
        <translation>All files</translation>
    </message>
    <message>
        <source>tq_centralized_migrate_all_rec_files</source>
        <translation>Migrate all recording files</translation>
    </message>
    <message>
        <source>tq_centralized_migrate_batch</source>
        <translation>Batch</translation>
    </message>
    <message>
        <source>tq_centralized_migrate_camera</source>
        <translation>Camera</translation>
    </message>
    <message>
        <source>tq_centralized_migrate_del_files</source>
        <translation>Delete files</translation>
    </message>
    <message>
        <source>tq_centralized_migrate_del_rec_files</source>
        <translation>Delete all recording files</translation>
    </message>
    <message>
        <source>tq_centralized_migrate_msg_no_select</source>
        <translation>Please select at least one camera to migrate.</translation>
    </message>
    <message>
        <source>tq_centralized_migrate_new_recording</source>
        <translation>New Recording</translation>
    </message>
    <message>
        <source>tq_centralized_migrate_new_recording_storage</source>
        <translation>New recording storage</translation>
    </message>
    <message>
        <source>tq_centralized_migrate_old_recording</source>
        <translation>Old Recording</translation>
    </message>
    <message>
        <source>tq_centralized_migrate_reserve_files</source>
        <translation>Reserve files</translation>
    </message>
    <message>
        <source>tq_centralized_migrate_reserve_rec_files</source>
        <translation>Reserve recording files</translation>
    </message>
    <message>
        <source>tq_centralized_migrate_server_select</source>
        <translation>Select a destination server for camera migration</translation>
    </message>
    <message>
        <source>tq_centralized_migrate_wizard</source>
        <translation>Migrate Wizard</translation>
    </message>
    <message>
        <source>tq_centralized_migration</source>
        <translation>Migration</translation>
    </message>
    <message>
        <source>tq_centralized_msg_confirm_delete</source>
        <translation>Are you sure you want to delete the selected server(s)?</translation>
    </message>
    <message>
        <source>tq_centralized_msg_connect_failed</source>
        <translation>Failed to connect to the client.</translation>
    </message>
    <message>
        <source>tq_centralized_msg_connect_host_failed</source>
        <translation>Failed to connect to the CMS host.</translation>
    </message>
    <message>
        <source>tq_centralized_naming_rule</source>
        <translation>Naming rule</translation>
    </message>
    <message>
        <source>tq_centralized_native_server</source>
        <translation>Native server</translation>
    </message>
    <message>
        <source>tq_centralized_no_access_recserver</source>
        <translation>Prevent users on this recording server from making changes to it</translation>
    </message>
    <message>
        <source>tq_centralized_no_server_found</source>
        <translation>No servers were found.</translation>
    </message>
    <message>
        <source>tq_centralized_no_server_selected</source>
        <translation>Please select at least one server.</translation>
    </message>
    <message>
        <source>tq_centralized_no_server_tip</source>
        <translation>Please {0}add{1} servers to start using the CMS service.</translation>
    </message>
    <message>
        <source>tq_centralized_no_space_migrate</source>
        <translation>There is not enough space on the destination server for migrated recordings.</translation>
    </message>
    <message>
        <source>tq_centralized_notadminuser</source>
        <translation>Permission denied. Please use an account that belongs to the @LTS@b@GTS@administrators@LTS@/b@GTS@ group.</translation>
    </message>
    <message>
        <source>tq_centralized_notadminuser_no_html_tag</source>
        <translation>Permission denied. Please use an account that belongs to the administrators group.</translation>
    </message>
    <message>
        <source>tq_centralized_occupied</source>
        <translation>Occupied</translation>
    </message>
    <message>
        <source>tq_centralized_occupied_msg</source>
        <translation>This recording server is occupied by another CMS host.</translation>
    </message>
    <message>
        <source>tq_centralized_pair_mode</source>
        <translation>Pairing mode</translation>
    </message>
    <message>
        <source>tq_centralized_pair_setting</source>
        <translation>Pairing Settings</translation>
    </message>
    <message>
        <source>tq_centralized_pair_status</source>
        <translation>Pairing status</translation>
    </message>
    <message>
        <source>tq_centralized_paired_host_server</source>
        <translation>Paired CMS Host</translation>
    </message>
    <message>
        <source>tq_centralized_paired_with_one_way_conn</source>
        <translation>Paired (Limited connection. Click {0}here{1} to modify the host server's IP address.)</translation>
    </message>
    <message>
        <source>tq_centralized_paired_with_one_way_conn_tip</source>
        <translation>The CMS connectivity is limited by the current network environments. Any changes of settings on the recording server may not be synced to the host server. Please refrain from configuring the settings on the recording server.@LTS@br@GTS@You can also manually modify the host server's IP address to restore normal CMS connectivity.</translation>
    </message>
    <message>
        <source>tq_centralized_pairing_lock</source>
        <translation>Pairing Lock</translation>
    </message>
    <message>
        <source>tq_centralized_protected</source>
        <translation>Protected</translation>
    </message>
    <message>
        <source>tq_centralized_rec_pair_setting</source>
        <translation>Recording Server Pairing Settings</translation>
    </message>
    <message>
        <source>tq_centralized_rec_server_access_blocked</source>
        <translation>Recording server access blocked</translation>
    </message>
    <message>
        <source>tq_centralized_rec_server_access_unblocked</source>
        <translation>Unblocked</translation>
    </message>
    <message>
        <source>tq_centralized_rec_server_autosearch_fail_msg</source>
        <translation>Recording server auto search fail</translation>
    </message>
    <message>
        <source>tq_centralized_rec_server_has_been_locked</source>
        <translation>This recording server is locked and cannot be added. Please unlock it first.</translation>
    </message>
    <message>
        <source>tq_centralized_recommended</source>
        <translation>(Recommended)</translation>
    </message>
    <message>
        <source>tq_centralized_recording_server_info_desc</source>
        <translation>This server is a recording server managed by a central management host. Manage it from the host.</translation>
    </message>
    <message>
        <source>tq_centralized_recording_server_info_title</source>
        <translation>Recording server</translation>
    </message>
    <message>
        <source>tq_centralized_recording_server_mode</source>
        <translation>Recording server mode</translation>
    </message>
    <message>
        <source>tq_centralized_recording_server_warning_msg</source>
        <translation>Recording server is in the middle of [{0}]. Are you sure you want to continue?</translation>
    </message>
    <message>
        <source>tq_centralized_security_lock</source>
        <translation>Security lock</translation>
    </message>
    <message>
        <source>tq_centralized_sel_cam_to_migrate</source>
        <translation>Select cameras to migrate</translation>
    </message>
    <message>
        <source>tq_centralized_select_edit_server</source>
        <translation>Select edit server</translation>
    </message>
    <message>
        <source>tq_centralized_select_server_title</source>
        <translation>Select server</translation>
    </message>
    <message>
        <source>tq_centralized_server_authenticate</source>
        <translation>Authentication</translation>
    </message>
    <message>
        <source>tq_centralized_server_error_auth</source>
        <translation>Cannot add unauthenticated servers or servers that failed authentication. Do you want to authenticate these servers now?</translation>
    </message>
    <message>
        <source>tq_centralized_server_info</source>
        <translation>Server Information</translation>
    </message>
    <message>
        <source>tq_centralized_server_name</source>
        <translation>Server name</translation>
    </message>
    <message>
        <source>tq_centralized_server_status_locked</source>
        <translation>Server status locked</translation>
    </message>
    <message>
        <source>tq_centralized_server_status_locking</source>
        <translation>Locking</translation>
    </message>
    <message>
        <source>tq_centralized_server_status_unlocking</source>
        <translation>Unlocking</translation>
    </message>
    <message>
        <source>tq_centralized_service_locked</source>
        <translation>This server is managed by a central management host. Open {0}Central Management{1} to change its settings.</translation>
    </message>
    <message>
        <source>tq_centralized_set_cms_key_describe</source>
        <translation>Set CMS key</translation>
    </message>
    <message>
        <source>tq_centralized_single_join_ip_or_fqdn</source>
        <translation>Use IP address or FQDN</translation>
    </message>
    <message>
        <source>tq_centralized_single_join_quick_connect</source>
        <translation>Single join quick connect</translation>
    </message>
    <message>
        <source>tq_centralized_single_join_type</source>
        <translation>Connection type</translation>
    </message>
    <message>
        <source>tq_centralized_slave_hb_list</source>
        <translation>Slave Hollebox list</translation>
    </message>
    <message>
        <source>tq_centralized_slave_hb_search_title</source>
        <translation>Server Search Results</translation>
    </message>
    <message>
        <source>tq_centralized_source</source>
        <translation>Source</translation>
    </message>
    <message>
        <source>tq_centralized_tq_perm_denied</source>
        <translation>This user is not authorized to access Tarnwatch.</translation>
    </message>
    <message>
        <source>tq_centralized_status_rec_storage_removed</source>
        <translation>Recording storage removed</translation>
    </message>
    <message>
        <source>tq_centralized_switch_server_mode</source>
        <translation>Switch Server Mode</translation>
    </message>
    <message>
        <source>tq_centralized_sync_time_with_host</source>
        <translation>Sync time with host</translation>
    </message>
    <message>
        <source>tq_centralized_test_conn_cms_disabled_alert</source>
        <translation>CMS service is disabled on this server. Please activate its CMS service and try again.</translation>
    </message>
    <message>
        <source>tq_centralized_test_slave_hb</source>
        <translation>Test Connection</translation>
    </message>
    <message>
        <source>tq_centralized_time_sync</source>
        <translation>Time sync</translation>
    </message>
    <message>
        <source>tq_centralized_time_sync_host</source>
        <translation>Time sync host</translation>
    </message>
    <message>
        <source>tq_centralized_unauthorized_tip</source>
        <translation>You may have entered incorrect credentials, or the server may have been blocked. Please check your login information.</translation>
    </message>
    <message>
        <source>tq_centralized_unlock_rec_server</source>
        <translation>Unlock me</translation>
    </message>
    <message>
        <source>tq_centralized_unpaired</source>
        <translation>Unpaired</translation>
    </message>
    <message>
        <source>tq_centralized_unpaired_tip</source>
        <translation>The serial number of server is not matched. Please use the original server or try to pair this server again.</translation>
    </message>
    <message>
        <source>tq_centralized_unsupport_on_non_privileged_mode</source>
        <translation>Cannot mount remote folder. Please ask your host to modify Docker Hollex privileges settings to use this feature.</translation>
    </message>
    <message>
        <source>tq_centralized_upgrade_hb_notification</source>
        <translation>Upgrade Hollebox notification</translation>
    </message>
    <message>
        <source>tq_centralized_upgrade_notification</source>
        <translation>The Tarnwatch version installed is incompatible with the recording server.@LTS@br /@GTS@Please update to the latest version and enable the recording server again.</translation>
    </message>
    <message>
        <source>tq_centralized_upgrade_required</source>
        <translation>At least one recording server has installed an incompatible version of Tarnwatch that prevents the operation from being performed. Please make sure each recording server has updated to the latest version.</translation>
    </message>
    <message>
        <source>tq_centralized_verification</source>
        <translation>Verification</translation>
    </message>
    <message>
        <source>tq_centralized_video_relay_desc</source>
        <translation>Video relay service over the Internet</translation>
    </message>
    <message>
        <source>tq_centralized_wizard_migrate</source>
        <translation>Wizard migrate</translation>
    </message>
    <message>
        <source>tq_centralized_wrong_type_msg</source>
        <translation>Cannot connect to another CMS host.</translation>
    </message>
    <message>
        <source>tq_client_app_name</source>
        <translation>Tarnwatch Client</translation>
    </message>
    <message>
        <source>tq_client_ask_download_location</source>
        <translation>Ask where to save each file before downloading</translation>
    </message>
    <message>
        <source>tq_client_auto_login</source>
        <translation>Log in automatically</translation>
    </message>
    <message>
        <source>tq_client_btn_ssl_continue</source>
        <translation>Continue</translation>
    </message>
    <message>
        <source>tq_client_change_folder</source>
        <translation>Change folder</translation>
    </message>
    <message>
        <source>tq_client_change_pwd_success_desc</source>
        <translation>Your password has been changed. Please log in with the new password.</translation>
    </message>
    <message>
        <source>tq_client_change_pwd_success_title</source>
        <translation>Password changed</translation>
    </message>
    <message>
        <source>tq_client_check_updates</source>
        <translation>Check Updates</translation>
    </message>
    <message>
        <source>tq_client_choose_client_version</source>
        <translation>Please select the appropriate version of Tarnwatch Client for your platform.</translation>
    </message>
    <message>
        <source>tq_client_choose_version</source>
        <translation>Select Version</translation>
    </message>
    <message>
        <source>tq_client_client_management</source>
        <translation>Client Management</translation>
    </message>
    <message>
        <source>tq_client_client_settings</source>
        <translation>Client settings</translation>
    </message>
    <message>
        <source>tq_client_coming_soon</source>
        <translation>Coming soon</translation>
    </message>
    <message>
        <source>tq_client_confirm_kick_self</source>
        <translation>Are you sure you want to kill your own connection?</translation>
    </message>
    <message>
        <source>tq_client_connected_clients</source>
        <translation>Connected Clients</translation>
    </message>
    <message>
        <source>tq_client_display_zoom</source>
        <translation>Display zoom</translation>
    </message>
    <message>
        <source>tq_client_download_btn_pause</source>
        <translation>Pause</translation>
    </message>
    <message>
        <source>tq_client_download_btn_resume</source>
        <translation>Resume</translation>
    </message>
    <message>
        <source>tq_client_download_clear_after_logout</source>
        <translation>Clear download list after logout</translation>
    </message>
    <message>
        <source>tq_client_download_client_mobile</source>
        <translation>Download mobile app Lumeye</translation>
    </message>
    <message>
        <source>tq_client_download_client_pc</source>
        <translation>Download Tarnwatch Client for {0}</translation>
    </message>
    <message>
        <source>tq_client_download_confirm_cancel</source>
        <translation>Current download task number: {0}. Do you want to cancel all download tasks and exit?</translation>
    </message>
    <message>
        <source>tq_client_download_location</source>
        <translation>Location</translation>
    </message>
    <message>
        <source>tq_client_download_task_canceled</source>
        <translation>Canceled</translation>
    </message>
    <message>
        <source>tq_client_download_task_downloading</source>
        <translation>Downloading</translation>
    </message>
    <message>
        <source>tq_client_download_task_finished</source>
        <translation>Completed</translation>
    </message>
    <message>
        <source>tq_client_download_task_paused</source>
        <translation>Paused</translation>
    </message>
    <message>
        <source>tq_client_download_time_left</source>
        <translation>Time left</translation>
    </message>
    <message>
        <source>tq_client_download_tip_clear</source>
        <translation>Clear completed items</translation>
    </message>
    <message>
        <source>tq_client_hb_search_window</source>
        <translation>Hollebox search window</translation>
    </message>
    <message>
        <source>tq_client_enable_resource_monitor</source>
        <translation>Enable resource monitor</translation>
    </message>
    <message>
        <source>tq_client_firmware_restart_confirm</source>
        <translation>Once the firmware update is complete, the desktop utility will be restarted. Do you want to continue?</translation>
    </message>
    <message>
        <source>tq_client_full_screen</source>
        <translation>Full screen</translation>
    </message>
    <message>
        <source>tq_client_history_empty</source>
        <translation>No login history</translation>
    </message>
    <message>
        <source>tq_client_hostname</source>
        <translation>Host name</translation>
    </message>
    <message>
        <source>tq_client_install_MUI_INNERTEXT_LICENSE_BOTTOM</source>
        <translation>If you accept the terms of the agreement, click I Agree to continue. You must accept the agreement to install Tarnwatch Client.</translation>
    </message>
    <message>
        <source>tq_client_install_MUI_TEXT_FINISH_SHOWREADME</source>
        <translation>Show release notes</translation>
    </message>
    <message>
        <source>tq_client_install_MUI_TEXT_WELCOME_INFO_TEXT</source>
        <translation>Setup will guide you through the installation of Tarnwatch Client. It is recommended that you close all other applications before starting Setup.</translation>
    </message>
    <message>
        <source>tq_client_install_MUI_UNTEXT_FINISH_INFO_TEXT</source>
        <translation>Tarnwatch Client has been removed from your computer.</translation>
    </message>
    <message>
        <source>tq_client_install_NSIS_ABORT_INCOMPATIBLE_PLATFORM</source>
        <translation>This version of Tarnwatch Client cannot be installed on this platform.</translation>
    </message>
    <message>
        <source>tq_client_install_NSIS_CANNOT_CLOSE_RUNNING_PROC</source>
        <translation>Tarnwatch Client is still running. Please close it and try again.</translation>
    </message>
    <message>
        <source>tq_client_install_NSIS_DIR_TEXT</source>
        <translation>Setup will install Tarnwatch Client in the following folder.</translation>
    </message>
    <message>
        <source>tq_client_install_NSIS_INSTALL_CANCELLED</source>
        <translation>The installation was cancelled.</translation>
    </message>
    <message>
        <source>tq_client_install_NSIS_INSTALL_UNINST_WARN</source>
        <translation>An earlier version of Tarnwatch Client is installed. It will be removed before the installation continues.</translation>
    </message>
    <message>
        <source>tq_client_install_NSIS_UNINSTALL_CANCELLED</source>
        <translation>The removal was cancelled.</translation>
    </message>
    <message>
        <source>tq_client_install_NSIS_UNINST_AUTO_CLOSE_RUNNING_PROC</source>
        <translation>Tarnwatch Client is running and will be closed before it is removed.</translation>
    </message>
    <message>
        <source>tq_client_install_on_mobile</source>
        <translation>2. Install and follow the instructions to start using Lumeye.</translation>
    </message>
    <message>
        <source>tq_client_installer_version</source>
        <translation>Installer</translation>
    </message>
    <message>
        <source>tq_client_keep_noticed</source>
        <translation>Keep noticed</translation>
    </message>
    <message>
        <source>tq_client_kill_conn</source>
        <translation>Kill Connection</translation>
    </message>
    <message>
        <source>tq_client_login_fail</source>
        <translation>Login failed</translation>
    </message>
    <message>
        <source>tq_client_login_failed</source>
        <translation>Login failed</translation>
    </message>
    <message>
        <source>tq_client_login_host</source>
        <translation>Login host</translation>
    </message>
    <message>
        <source>tq_client_login_now</source>
        <translation>Login now</translation>
    </message>
    <message>
        <source>tq_client_login_time</source>
        <translation>Login time</translation>
    </message>
    <message>
        <source>tq_client_msg_about</source>
        <translation>About</translation>
    </message>
    <message>
        <source>tq_client_msg_ssl_change</source>
        <translation>The SSL certificate has been changed. This may mean that the Hollebox's certificate has been changed, or someone may be trying to intercept your connection.</translation>
    </message>
    <message>
        <source>tq_client_msg_ssl_error</source>
        <translation>The server's certificate could not be verified. Do you want to continue?</translation>
    </message>
    <message>
        <source>tq_client_no_client_found</source>
        <translation>No connected clients.</translation>
    </message>
    <message>
        <source>tq_client_no_hb_found</source>
        <translation>No server found</translation>
    </message>
    <message>
        <source>tq_client_password_not_saved</source>
        <translation>Password not saved</translation>
    </message>
    <message>
        <source>tq_client_password_saved</source>
        <translation>Password saved</translation>
    </message>
    <message>
        <source>tq_client_portable_version</source>
        <translation>Portable Version</translation>
    </message>
    <message>
        <source>tq_client_privilege_updated_restart</source>
        <translation>Your privilege settings were changed. The application will be restarted.</translation>
    </message>
    <message>
        <source>tq_client_pwd_min_length</source>
        <translation>The password must have at least {0} characters.</translation>
    </message>
    <message>
        <source>tq_client_pwd_not_match</source>
        <translation>The passwords do not match.</translation>
    </message>
    <message>
        <source>tq_client_remember_password</source>
        <translation>Remember password</translation>
    </message>
    <message>
        <source>tq_client_restart_confirm</source>
        <translation>The selected language will be applied after the application restarts. Would you like to restart the application now?</translation>
    </message>
    <message>
        <source>tq_client_restart_confirm_general</source>
        <translation>The selected settings will be applied after the application restarts. Would you like to restart the application now?</translation>
    </message>
    <message>
        <source>tq_client_run_on_startup</source>
        <translation>Run at system startup</translation>
    </message>
    <message>
        <source>tq_client_scan_qr_code</source>
        <translation>1. Scan the QR code or search for Lumeye on your mobile device.</translation>
    </message>
    <message>
        <source>tq_client_select_host</source>
        <translation>Select host</translation>
    </message>
    <message>
        <source>tq_client_time_setting_restart_confirm</source>
        <translation>The time setting will be applied after the application restarts. Would you like to restart the application now?</translation>
    </message>
    <message>
        <source>tq_client_tray_menu_exit</source>
        <translation>Quit</translation>
    </message>
    <message>
        <source>tq_client_tray_menu_open_standalone_app</source>
        <translation>Open [{0}]</translation>
    </message>
    <message>
        <source>tq_client_tray_menu_options</source>
        <translation>Options</translation>
    </message>
    <message>
        <source>tq_client_upgrade_checking_new_version</source>
        <translation>Checking update of {0}...</translation>
    </message>
    <message>
        <source>tq_client_upgrade_download_complete</source>
        <translation>Download complete</translation>
    </message>
    <message>
        <source>tq_client_upgrade_has_new_tqc_version</source>
        <translation>Found a new {0} version {1}. Do you want download and install it now?</translation>
    </message>
    <message>
        <source>tq_client_upgrade_msg_ban_old_server_version</source>
        <translation>The server version is too old for this client. Please update the server.</translation>
    </message>
    <message>
        <source>tq_client_upgrade_msg_cancel_download</source>
        <translation>Are you sure you want to cancel the download?</translation>
    </message>
    <message>
        <source>tq_client_upgrade_msg_check_tqc_version_error</source>
        <translation>Connection failed. Please check your Internet connection.</translation>
    </message>
    <message>
        <source>tq_client_upgrade_msg_download_tqc_error</source>
        <translation>Failed to download Tarnwatch Client.</translation>
    </message>
    <message>
        <source>tq_client_upgrade_msg_incompatible_client_version</source>
        <translation>This client version is not compatible with the server.</translation>
    </message>
    <message>
        <source>tq_client_upgrade_msg_parse_update_info_error</source>
        <translation>Connection failed. Please try to download the compatible version from Ulvomark official website.</translation>
    </message>
    <message>
        <source>tq_client_upgrade_msg_tqc_incompatible</source>
        <translation>Tarnwatch Client is not compatible with this server.</translation>
    </message>
    <message>
        <source>tq_client_upgrade_no_new_tqc_version</source>
        <translation>No available version was found. You {0} version is already up-to-date.</translation>
    </message>
    <message>
        <source>tq_client_upgrade_open_download_dir</source>
        <translation>Open download destination directory</translation>
    </message>
    <message>
        <source>tq_client_upgrade_select_action</source>
        <translation>Select action</translation>
    </message>
    <message>
        <source>tq_client_upgrade_select_download_dir</source>
        <translation>Select download folder</translation>
    </message>
    <message>
        <source>tq_client_upgrade_select_install_version</source>
        <translation>Select install version</translation>
    </message>
    <message>
        <source>tq_client_upgrade_select_portable_version</source>
        <translation>Select portable version</translation>
    </message>
    <message>
        <source>tq_client_upgrade_wait_download_tqc</source>
        <translation>Downloading Tarnwatch Client...</translation>
    </message>
    <message>
        <source>tq_client_version</source>
        <translation>Version</translation>
    </message>
    <message>
        <source>tq_common_32_bit</source>
        <translation>32-bit</translation>
    </message>
    <message>
        <source>tq_common_64_bit</source>
        <translation>64-bit</translation>
    </message>
    <message>
        <source>tq_common_about</source>
        <translation>About</translation>
    </message>
    <message>
        <source>tq_common_account_user_name</source>
        <translation>Username</translation>
    </message>
    <message>
        <source>tq_common_act_cant_revert_confirm</source>
        <translation>I understand that this action is irreversible.</translation>
    </message>
    <message>
        <source>tq_common_activex_browser_restart</source>
        <translation>ActiveX browser restart</translation>
    </message>
    <message>
        <source>tq_common_activex_graphic_lib</source>
        <translation>ActiveX graphic library</translation>
    </message>
    <message>
        <source>tq_common_add_order</source>
        <translation>Add order</translation>
    </message>
    <message>
        <source>tq_common_advanced</source>
        <translation>Advanced</translation>
    </message>
    <message>
        <source>tq_common_advanced_tab_addons</source>
        <translation>Add-ons</translation>
    </message>
    <message>
        <source>tq_common_alert_is_not_number</source>
        <translation>Is not number</translation>
    </message>
    <message>
        <source>tq_common_alert_user_kickout</source>
        <translation>User kicked out</translation>
    </message>
    <message>
        <source>tq_common_all_abnormal_statuses</source>
        <translation>All abnormalities</translation>
    </message>
    <message>
        <source>tq_common_allowed</source>
        <translation>Allowed</translation>
    </message>
    <message>
        <source>tq_common_application</source>
        <translation>Application</translation>
    </message>
    <message>
        <source>tq_common_ask_cont</source>
        <translation>Are you sure you want to continue?</translation>
    </message>
    <message>
        <source>tq_common_auto</source>
        <translation>Auto</translation>
    </message>
    <message>
        <source>tq_common_batch_edit</source>
        <translation>Edit Batch</translation>
    </message>
    <message>
        <source>tq_common_block</source>
        <translation>Block</translation>
    </message>
    <message>
        <source>tq_common_camera_group_amount_cameras</source>
        <translation>Camera group amount cameras</translation>
    </message>
    <message>
        <source>tq_common_cameras</source>
        <translation>Cameras</translation>
    </message>
    <message>
        <source>tq_common_categ_all_acsrule</source>
        <translation>Access rule</translation>
    </message>
    <message>
        <source>tq_common_categ_all_brand</source>
        <translation>All Brands</translation>
    </message>
    <message>
        <source>tq_common_categ_all_camera_grp</source>
        <translation>All Groups</translation>
    </message>
    <message>
        <source>tq_common_categ_all_controller</source>
        <translation>Controller</translation>
    </message>
    <message>
        <source>tq_common_categ_all_dates</source>
        <translation>All Dates</translation>
    </message>
    <message>
        <source>tq_common_categ_all_device</source>
        <translation>All Devices</translation>
    </message>
    <message>
        <source>tq_common_categ_all_status</source>
        <translation>All Status</translation>
    </message>
    <message>
        <source>tq_common_categ_all_types</source>
        <translation>Types</translation>
    </message>
    <message>
        <source>tq_common_categ_no_acsrule</source>
        <translation>Category no access rule</translation>
    </message>
    <message>
        <source>tq_common_category</source>
        <translation>Category</translation>
    </message>
    <message>
        <source>tq_common_change_password</source>
        <translation>Change password</translation>
    </message>
    <message>
        <source>tq_common_check_activeX_suggestion</source>
        <translation>Check ActiveX suggestion</translation>
    </message>
    <message>
        <source>tq_common_check_activeX_suggestion_ie</source>
        <translation>Check ActiveX suggestion IE</translation>
    </message>
    <message>
        <source>tq_common_check_javaplugin_suggestion</source>
        <translation>Check Java plug-in suggestion</translation>
    </message>
    <message>
        <source>tq_common_check_plugin_suggestion</source>
        <translation>Check plug-in suggestion</translation>
    </message>
    <message>
        <source>tq_common_choose</source>
        <translation>Select</translation>
    </message>
    <message>
        <source>tq_common_choose_ctrl_remind</source>
        <translation>Hold down Shift or Ctrl to select more than one item.</translation>
    </message>
    <message>
        <source>tq_common_close</source>
        <translation>Close</translation>
    </message>
    <message>
        <source>tq_common_collapse_all</source>
        <translation>Collapse all</translation>
    </message>
    <message>
        <source>tq_common_comma</source>
        <translation>,</translation>
    </message>
    <message>
        <source>tq_common_commfail</source>
        <translation>Connection failed. Please check your network settings.</translation>
    </message>
    <message>
        <source>tq_common_common_action</source>
        <translation>Action</translation>
    </message>
    <message>
        <source>tq_common_common_activate</source>
        <translation>Activate</translation>
    </message>
    <message>
        <source>tq_common_common_add</source>
        <translation>Add</translation>
    </message>
    <message>
        <source>tq_common_common_alert</source>
        <translation>Alert</translation>
    </message>
    <message>
        <source>tq_common_common_alert_desc_length_exceed</source>
        <translation>The description should not exceed {0} characters.</translation>
    </message>
    <message>
        <source>tq_common_common_alert_name_empty</source>
        <translation>Please enter a name.</translation>
    </message>
    <message>
        <source>tq_common_common_alert_name_length_exceed</source>
        <translation>Please limit the name to {0} characters or less.</translation>
    </message>
    <message>
        <source>tq_common_common_all</source>
        <translation>All</translation>
    </message>
    <message>
        <source>tq_common_common_all_cameras</source>
        <translation>All Cameras</translation>
    </message>
    <message>
        <source>tq_common_common_apply</source>
        <translation>Apply</translation>
    </message>
    <message>
        <source>tq_common_common_camera</source>
        <translation>Camera</translation>
    </message>
    <message>
        <source>tq_common_common_camera_group</source>
        <translation>Camera Group</translation>
    </message>
    <message>
        <source>tq_common_common_cancel</source>
        <translation>Cancel</translation>
    </message>
    <message>
        <source>tq_common_common_central_management</source>
        <translation>CMS</translation>
    </message>
    <message>
        <source>tq_common_common_centralized</source>
        <translation>Centralized Management System (CMS)</translation>
    </message>
    <message>
        <source>tq_common_common_colon</source>
        <translation>:</translation>
    </message>
    <message>
        <source>tq_common_common_confirm_save</source>
        <translation>Changes are not saved. Do you want to save them?</translation>
    </message>
    <message>
        <source>tq_common_common_connecting</source>
        <translation>Connecting</translation>
    </message>
    <message>
        <source>tq_common_common_copy</source>
        <translation>Copy</translation>
    </message>
    <message>
        <source>tq_common_common_create</source>
        <translation>Create</translation>
    </message>
    <message>
        <source>tq_common_common_creating</source>
        <translation>Creating</translation>
    </message>
    <message>
        <source>tq_common_common_custom_layout_desc</source>
        <translation>Drag to customize the layout.</translation>
    </message>
    <message>
        <source>tq_common_common_customize</source>
        <translation>Customize</translation>
    </message>
    <message>
        <source>tq_common_common_delete</source>
        <translation>Delete</translation>
    </message>
    <message>
        <source>tq_common_common_delete_all</source>
        <translation>Delete all</translation>
    </message>
    <message>
        <source>tq_common_common_deleting</source>
        <translation>Deleting...</translation>
    </message>
    <message>
        <source>tq_common_common_description</source>
        <translation>Description</translation>
    </message>
    <message>
        <source>tq_common_common_disable</source>
        <translation>Disable</translation>
    </message>
    <message>
        <source>tq_common_common_disabled</source>
        <translation>Disabled</translation>
    </message>
    <message>
        <source>tq_common_common_download</source>
        <translation>Download</translation>
    </message>
    <message>
        <source>tq_common_common_edit</source>
        <translation>Edit</translation>
    </message>
    <message>
        <source>tq_common_common_emap</source>
        <translation>E-Map</translation>
    </message>
    <message>
        <source>tq_common_common_enable</source>
        <translation>Enable</translation>
    </message>
    <message>
        <source>tq_common_common_enabled</source>
        <translation>Enabled</translation>
    </message>
    <message>
        <source>tq_common_common_event</source>
        <translation>Recording</translation>
    </message>
    <message>
        <source>tq_common_common_exit</source>
        <translation>Exit</translation>
    </message>
    <message>
        <source>tq_common_common_file_name</source>
        <translation>File name</translation>
    </message>
    <message>
        <source>tq_common_common_filename</source>
        <translation>Name</translation>
    </message>
    <message>
        <source>tq_common_common_filesize</source>
        <translation>Size</translation>
    </message>
    <message>
        <source>tq_common_common_finish</source>
        <translation>Finish</translation>
    </message>
    <message>
        <source>tq_common_common_fisheye</source>
        <translation>Fisheye</translation>
    </message>
    <message>
        <source>tq_common_common_frame</source>
        <translation>frame</translation>
    </message>
    <message>
        <source>tq_common_common_generic</source>
        <translation>Advanced</translation>
    </message>
    <message>
        <source>tq_common_common_help</source>
        <translation>Help</translation>
    </message>
    <message>
        <source>tq_common_common_here</source>
        <translation>here</translation>
    </message>
    <message>
        <source>tq_common_common_image</source>
        <translation>Image</translation>
    </message>
    <message>
        <source>tq_common_common_image_enhancement</source>
        <translation>Image Enhancement</translation>
    </message>
    <message>
        <source>tq_common_common_infinite</source>
        <translation>Infinite</translation>
    </message>
    <message>
        <source>tq_common_common_install</source>
        <translation>Install</translation>
    </message>
    <message>
        <source>tq_common_common_intercom</source>
        <translation>Intercom</translation>
    </message>
    <message>
        <source>tq_common_common_iomodule</source>
        <translation>I/O Module</translation>
    </message>
    <message>
        <source>tq_common_common_langcode</source>
        <translation>enu</translation>
    </message>
    <message>
        <source>tq_common_common_list_too_long</source>
        <translation>The list from the server is too long.</translation>
    </message>
    <message>
        <source>tq_common_common_liveview</source>
        <translation>Live View</translation>
    </message>
    <message>
        <source>tq_common_common_liveview_analytics</source>
        <translation>Live View Analytics</translation>
    </message>
    <message>
        <source>tq_common_common_loading</source>
        <translation>Loading...</translation>
    </message>
    <message>
        <source>tq_common_common_lock</source>
        <translation>Lock</translation>
    </message>
    <message>
        <source>tq_common_common_lock_status</source>
        <translation>Locked</translation>
    </message>
    <message>
        <source>tq_common_common_log</source>
        <translation>Log</translation>
    </message>
    <message>
        <source>tq_common_common_logout</source>
        <translation>Logout</translation>
    </message>
    <message>
        <source>tq_common_common_minute</source>
        <translation>minute</translation>
    </message>
    <message>
        <source>tq_common_common_move</source>
        <translation>Move</translation>
    </message>
    <message>
        <source>tq_common_common_move_down</source>
        <translation>Down</translation>
    </message>
    <message>
        <source>tq_common_common_move_up</source>
        <translation>Up</translation>
    </message>
    <message>
        <source>tq_common_common_name</source>
        <translation>Name</translation>
    </message>
    <message>
        <source>tq_common_common_name_repetition</source>
        <translation>This name has been used. Please enter another one.</translation>
    </message>
    <message>
        <source>tq_common_common_none</source>
        <translation>None</translation>
    </message>
    <message>
        <source>tq_common_common_not_authorized</source>
        <translation>Not authorized</translation>
    </message>
    <message>
        <source>tq_common_common_off</source>
        <translation>Hide</translation>
    </message>
    <message>
        <source>tq_common_common_ok</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>tq_common_common_on</source>
        <translation>Show</translation>
    </message>
    <message>
        <source>tq_common_common_open</source>
        <translation>Open</translation>
    </message>
    <message>
        <source>tq_common_common_operator</source>
        <translation>Operator</translation>
    </message>
    <message>
        <source>tq_common_common_options</source>
        <translation>Options</translation>
    </message>
    <message>
        <source>tq_common_common_page</source>
        <translation>Page</translation>
    </message>
    <message>
        <source>tq_common_common_parameter</source>
        <translation>Parameter</translation>
    </message>
    <message>
        <source>tq_common_common_privilege</source>
        <translation>Privilege</translation>
    </message>
    <message>
        <source>tq_common_common_refresh</source>
        <translation>Refresh</translation>
    </message>
    <message>
        <source>tq_common_common_report</source>
        <translation>Report</translation>
    </message>
    <message>
        <source>tq_common_common_reset</source>
        <translation>Reset</translation>
    </message>
    <message>
        <source>tq_common_common_save</source>
        <translation>Save</translation>
    </message>
    <message>
        <source>tq_common_common_saving</source>
        <translation>Saving...</translation>
    </message>
    <message>
        <source>tq_common_common_search</source>
        <translation>Search</translation>
    </message>
    <message>
        <source>tq_common_common_second</source>
        <translation>sec.</translation>
    </message>
    <message>
        <source>tq_common_common_select</source>
        <translation>Please select</translation>
    </message>
    <message>
        <source>tq_common_common_smartsearch</source>
        <translation>Smart Search</translation>
    </message>
    <message>
        <source>tq_common_common_snapshot</source>
        <translation>Snapshot</translation>
    </message>
    <message>
        <source>tq_common_common_success</source>
        <translation>Successful</translation>
    </message>
    <message>
        <source>tq_common_common_total_page</source>
        <translation>Total pages</translation>
    </message>
    <message>
        <source>tq_common_common_trigger</source>
        <translation>Trigger</translation>
    </message>
    <message>
        <source>tq_common_common_type</source>
        <translation>Type</translation>
    </message>
    <message>
        <source>tq_common_common_unlock</source>
        <translation>Unlock</translation>
    </message>
    <message>
        <source>tq_common_common_unlock_status</source>
        <translation>Unlocked</translation>
    </message>
    <message>
        <source>tq_common_common_unrecognized</source>
        <translation>Unrecognized</translation>
    </message>
    <message>
        <source>tq_common_common_upload</source>
        <translation>Upload</translation>
    </message>
    <message>
        <source>tq_common_common_user</source>
        <translation>User</translation>
    </message>
    <message>
        <source>tq_common_common_vendor</source>
        <translation>Vendor</translation>
    </message>
    <message>
        <source>tq_common_common_vd</source>
        <translation>Viewdeck</translation>
    </message>
    <message>
        <source>tq_common_common_wait</source>
        <translation>wait</translation>
    </message>
    <message>
        <source>tq_common_common_welcome</source>
        <translation>Welcome</translation>
    </message>
    <message>
        <source>tq_common_confirm_delete</source>
        <translation>Are you sure you want to delete the selected item(s)?</translation>
    </message>
    <message>
        <source>tq_common_confirm_delete_all</source>
        <translation>Are you sure you want to delete all items?</translation>
    </message>
    <message>
        <source>tq_common_confirm_delete_filtered</source>
        <translation>Are you sure you want to delete the filtered items?</translation>
    </message>
    <message>
        <source>tq_common_confirm_device_eject</source>
        <translation>Are you sure you want to eject the device?</translation>
    </message>
    <message>
        <source>tq_common_confirm_lostchange</source>
        <translation>Changes are not saved. Are you sure you want to leave?</translation>
    </message>
    <message>
        <source>tq_common_confirm_pwd</source>
        <translation>Confirm password</translation>
    </message>
    <message>
        <source>tq_common_conflict</source>
        <translation>Conflict</translation>
    </message>
    <message>
        <source>tq_common_controller</source>
        <translation>Controller</translation>
    </message>
    <message>
        <source>tq_common_credential</source>
        <translation>Credentials</translation>
    </message>
    <message>
        <source>tq_common_default</source>
        <translation>Default</translation>
    </message>
    <message>
        <source>tq_common_default_group</source>
        <translation>Default group</translation>
    </message>
    <message>
        <source>tq_common_default_order</source>
        <translation>Default order</translation>
    </message>
    <message>
        <source>tq_common_delete_server</source>
        <translation>Delete Server</translation>
    </message>
    <message>
        <source>tq_common_desktop</source>
        <translation>Desktop</translation>
    </message>
    <message>
        <source>tq_common_device_info</source>
        <translation>Information</translation>
    </message>
    <message>
        <source>tq_common_disable_server</source>
        <translation>Disable Server</translation>
    </message>
    <message>
        <source>tq_common_disabled</source>
        <translation>Disabled</translation>
    </message>
    <message>
        <source>tq_common_disallowed</source>
        <translation>Disallowed</translation>
    </message>
    <message>
        <source>tq_common_dont_remind_again</source>
        <translation>Don't remind me again!</translation>
    </message>
    <message>
        <source>tq_common_dont_show_next_time</source>
        <translation>Don't show this again</translation>
    </message>
    <message>
        <source>tq_common_double_applet_warning</source>
        <translation>The applet is already open in another window.</translation>
    </message>
    <message>
        <source>tq_common_hb_model</source>
        <translation>Model</translation>
    </message>
    <message>
        <source>tq_common_hollex</source>
        <translation>Hollex</translation>
    </message>
    <message>
        <source>tq_common_edit_mode</source>
        <translation>Edit mode</translation>
    </message>
    <message>
        <source>tq_common_enter_name</source>
        <translation>Enter name</translation>
    </message>
    <message>
        <source>tq_common_enter_password_to_continue</source>
        <translation>Enter password to continue</translation>
    </message>
    <message>
        <source>tq_common_enter_user_password</source>
        <translation>Enter user password</translation>
    </message>
    <message>
        <source>tq_common_err_pass</source>
        <translation>The password is invalid.</translation>
    </message>
    <message>
        <source>tq_common_error_bad_field</source>
        <translation>Field value is invalid.</translation>
    </message>
    <message>
        <source>tq_common_error_invalid</source>
        <translation>Operation invalid.</translation>
    </message>
    <message>
        <source>tq_common_error_privilege_not_enough</source>
        <translation>Sorry, this user account has not been assigned proper privileges to perform this action.</translation>
    </message>
    <message>
        <source>tq_common_error_repswd</source>
        <translation>Failed to confirm password. Please enter it again.</translation>
    </message>
    <message>
        <source>tq_common_error_system</source>
        <translation>The operation failed.</translation>
    </message>
    <message>
        <source>tq_common_error_timeout</source>
        <translation>Connection Expired.</translation>
    </message>
    <message>
        <source>tq_common_error_usernum_exceed_limit</source>
        <translation>The number of users has reached the system limit. Remove some users and try again.</translation>
    </message>
    <message>
        <source>tq_common_exclude</source>
        <translation>Exclude</translation>
    </message>
    <message>
        <source>tq_common_expand_all</source>
        <translation>Expand all</translation>
    </message>
    <message>
        <source>tq_common_ext_cmd_event</source>
        <translation>External command event</translation>
    </message>
    <message>
        <source>tq_common_external_device</source>
        <translation>External device</translation>
    </message>
    <message>
        <source>tq_common_external_device_capitalization</source>
        <translation>External device</translation>
    </message>
    <message>
        <source>tq_common_external_devices</source>
        <translation>External devices</translation>
    </message>
    <message>
        <source>tq_common_external_event</source>
        <translation>External event</translation>
    </message>
    <message>
        <source>tq_common_failover_server</source>
        <translation>Failover Server</translation>
    </message>
    <message>
        <source>tq_common_file_format</source>
        <translation>File format</translation>
    </message>
    <message>
        <source>tq_common_filter</source>
        <translation>Filter</translation>
    </message>
    <message>
        <source>tq_common_filter_result_count</source>
        <translation>Filter result count</translation>
    </message>
    <message>
        <source>tq_common_first_name</source>
        <translation>First name</translation>
    </message>
    <message>
        <source>tq_common_forminvalid</source>
        <translation>Some of your settings are invalid. Please enter them again.</translation>
    </message>
    <message>
        <source>tq_common_from</source>
        <translation>From</translation>
    </message>
    <message>
        <source>tq_common_from_client</source>
        <translation>From client</translation>
    </message>
    <message>
        <source>tq_common_from_ctrlers</source>
        <translation>From controllers</translation>
    </message>
    <message>
        <source>tq_common_from_file</source>
        <translation>From file</translation>
    </message>
    <message>
        <source>tq_common_full_function</source>
        <translation>Full</translation>
    </message>
    <message>
        <source>tq_common_general</source>
        <translation>General</translation>
    </message>
    <message>
        <source>tq_common_get_command</source>
        <translation>Get command</translation>
    </message>
    <message>
        <source>tq_common_go_back</source>
        <translation>Go back</translation>
    </message>
    <message>
        <source>tq_common_html5_chrome_suggestion</source>
        <translation>HTML5 Chrome suggestion</translation>
    </message>
    <message>
        <source>tq_common_icon_view</source>
        <translation>Thumbnail view</translation>
    </message>
    <message>
        <source>tq_common_ie_32bit_suggestion</source>
        <translation>IE 32-bit suggestion</translation>
    </message>
    <message>
        <source>tq_common_include</source>
        <translation>Include</translation>
    </message>
    <message>
        <source>tq_common_incompatible</source>
        <translation>Incompatible</translation>
    </message>
    <message>
        <source>tq_common_initial_page</source>
        <translation>Initial page</translation>
    </message>
    <message>
        <source>tq_common_invalid_feed</source>
        <translation>Invalid location.</translation>
    </message>
    <message>
        <source>tq_common_invalid_format</source>
        <translation>Invalid format.</translation>
    </message>
    <message>
        <source>tq_common_invalid_name</source>
        <translation>Invalid name</translation>
    </message>
    <message>
        <source>tq_common_ip</source>
        <translation>IP</translation>
    </message>
    <message>
        <source>tq_common_ip_address</source>
        <translation>IP address</translation>
    </message>
    <message>
        <source>tq_common_ip_address_header</source>
        <translation>IP Address</translation>
    </message>
    <message>
        <source>tq_common_item_existed</source>
        <translation>Item existed</translation>
    </message>
    <message>
        <source>tq_common_items</source>
        <translation>item(s)</translation>
    </message>
    <message>
        <source>tq_common_java_install_failed_msg</source>
        <translation>Java install failed</translation>
    </message>
    <message>
        <source>tq_common_java_installation</source>
        <translation>Java installation</translation>
    </message>
    <message>
        <source>tq_common_java_plugin_32bit_suggestion</source>
        <translation>Java plug-in 32-bit suggestion</translation>
    </message>
    <message>
        <source>tq_common_java_runtime_object_error</source>
        <translation>The Java runtime could not be started.</translation>
    </message>
    <message>
        <source>tq_common_keyword</source>
        <translation>Keyword</translation>
    </message>
    <message>
        <source>tq_common_lang_changed</source>
        <translation>Display language has been changed.</translation>
    </message>
    <message>
        <source>tq_common_language</source>
        <translation>Language</translation>
    </message>
    <message>
        <source>tq_common_language_ara</source>
        <translation>العربية</translation>
    </message>
    <message>
        <source>tq_common_language_chs</source>
        <translation>简体中文</translation>
    </message>
    <message>
        <source>tq_common_language_cht</source>
        <translation>繁體中文</translation>
    </message>
    <message>
        <source>tq_common_language_csy</source>
        <translation>Český</translation>
    </message>
    <message>
        <source>tq_common_language_dan</source>
        <translation>Dansk</translation>
    </message>
    <message>
        <source>tq_common_language_enu</source>
        <translation>English</translation>
    </message>
    <message>
        <source>tq_common_language_fre</source>
        <translation>Français</translation>
    </message>
    <message>
        <source>tq_common_language_ger</source>
        <translation>Deutsch</translation>
    </message>
    <message>
        <source>tq_common_language_hun</source>
        <translation>Magyar</translation>
    </message>
    <message>
        <source>tq_common_language_ita</source>
        <translation>Italiano</translation>
    </message>
    <message>
        <source>tq_common_language_jpn</source>
        <translation>日本語</translation>
    </message>
    <message>
        <source>tq_common_language_krn</source>
        <translation>한국어</translation>
    </message>
    <message>
        <source>tq_common_language_nld</source>
        <translation>Nederlands</translation>
    </message>
    <message>
        <source>tq_common_language_nor</source>
        <translation>Norsk</translation>
    </message>
    <message>
        <source>tq_common_language_plk</source>
        <translation>Polski</translation>
    </message>
    <message>
        <source>tq_common_language_ptb</source>
        <translation>Português do Brasil</translation>
    </message>
    <message>
        <source>tq_common_language_ptg</source>
        <translation>Português Europeu</translation>
    </message>
    <message>
        <source>tq_common_language_rus</source>
        <translation>Русский</translation>
    </message>
    <message>
        <source>tq_common_language_spn</source>
        <translation>Español</translation>
    </message>
    <message>
        <source>tq_common_language_sve</source>
        <translation>Svenska</translation>
    </message>
    <message>
        <source>tq_common_language_trk</source>
        <translation>Türkçe</translation>
    </message>
    <message>
        <source>tq_common_last_acs</source>
        <translation>Last access time</translation>
    </message>
    <message>
        <source>tq_common_last_acs_from</source>
        <translation>Last access from</translation>
    </message>
    <message>
        <source>tq_common_last_acs_to</source>
        <translation>Last access to</translation>
    </message>
    <message>
        <source>tq_common_last_name</source>
        <translation>Last name</translation>
    </message>
    <message>
        <source>tq_common_list</source>
        <translation>List</translation>
    </message>
    <message>
        <source>tq_common_list_view</source>
        <translation>List view</translation>
    </message>
    <message>
        <source>tq_common_local_host</source>
        <translation>Local Host</translation>
    </message>
    <message>
        <source>tq_common_login</source>
        <translation>Login</translation>
    </message>
    <message>
        <source>tq_common_logout</source>
        <translation>Logout</translation>
    </message>
    <message>
        <source>tq_common_logout_for_user_setting</source>
        <translation>User settings are changed. The system will be logged out.</translation>
    </message>
    <message>
        <source>tq_common_mac_address</source>
        <translation>MAC address</translation>
    </message>
    <message>
        <source>tq_common_manual</source>
        <translation>Manual</translation>
    </message>
    <message>
        <source>tq_common_message</source>
        <translation>Message</translation>
    </message>
    <message>
        <source>tq_common_messages</source>
        <translation>Messages</translation>
    </message>
    <message>
        <source>tq_common_meters</source>
        <translation>meters</translation>
    </message>
    <message>
        <source>tq_common_mode</source>
        <translation>Mode</translation>
    </message>
    <message>
        <source>tq_common_model</source>
        <translation>Model</translation>
    </message>
    <message>
        <source>tq_common_month</source>
        <translation>Month</translation>
    </message>
    <message>
        <source>tq_common_monthly</source>
        <translation>Monthly</translation>
    </message>
    <message>
        <source>tq_common_msg_enable_plugin_suggestion</source>
        <translation>Enable plug-in suggestion</translation>
    </message>
    <message>
        <source>tq_common_msg_mpeg4_browser_suggestion</source>
        <translation>MPEG-4 browser suggestion</translation>
    </message>
    <message>
        <source>tq_common_msg_waiting</source>
        <translation>Processing. Please wait...</translation>
    </message>
    <message>
        <source>tq_common_never</source>
        <translation>Never</translation>
    </message>
    <message>
        <source>tq_common_new_pwd</source>
        <translation>New password</translation>
    </message>
    <message>
        <source>tq_common_next_step</source>
        <translation>Next step</translation>
    </message>
    <message>
        <source>tq_common_next_x_pages</source>
        <translation>Next {0} pages</translation>
    </message>
    <message>
        <source>tq_common_nitem_ddtext</source>
        <translation>{0} item(s) selected</translation>
    </message>
    <message>
        <source>tq_common_no_avaliable_items</source>
        <translation>No available items</translation>
    </message>
    <message>
        <source>tq_common_no_description</source>
        <translation>No description</translation>
    </message>
    <message>
        <source>tq_common_no_external_devices</source>
        <translation>No external devices</translation>
    </message>
    <message>
        <source>tq_common_no_item_category_tip</source>
        <translation>No items in this category.</translation>
    </message>
    <message>
        <source>tq_common_no_items</source>
        <translation>No available items.</translation>
    </message>
    <message>
        <source>tq_common_no_search_result</source>
        <translation>No match found.</translation>
    </message>
    <message>
        <source>tq_common_non_rec_mode_msg</source>
        <translation>The server is in non-recording mode: no camera is recording.</translation>
    </message>
    <message>
        <source>tq_common_not_support</source>
        <translation>Not supported</translation>
    </message>
    <message>
        <source>tq_common_note</source>
        <translation>Note</translation>
    </message>
    <message>
        <source>tq_common_notification</source>
        <translation>Notification</translation>
    </message>
    <message>
        <source>tq_common_ntpdate_server</source>
        <translation>Network time server</translation>
    </message>
    <message>
        <source>tq_common_number</source>
        <translation>Number</translation>
    </message>
    <message>
        <source>tq_common_object_not_exist</source>
        <translation>This item no longer exists.</translation>
    </message>
    <message>
        <source>tq_common_objects</source>
        <translation>Objects</translation>
    </message>
    <message>
        <source>tq_common_occupied</source>
        <translation>Occupied</translation>
    </message>
    <message>
        <source>tq_common_old_password</source>
        <translation>Old password</translation>
    </message>
    <message>
        <source>tq_common_operation</source>
        <translation>Operation</translation>
    </message>
    <message>
        <source>tq_common_optional_param</source>
        <translation>Optional parameter</translation>
    </message>
    <message>
        <source>tq_common_order_asc</source>
        <translation>Ascending</translation>
    </message>
    <message>
        <source>tq_common_order_desc</source>
        <translation>Descending</translation>
    </message>
    <message>
        <source>tq_common_os_mac_os</source>
        <translation>macOS</translation>
    </message>
    <message>
        <source>tq_common_os_windows</source>
        <translation>Windows</translation>
    </message>
    <message>
        <source>tq_common_overview</source>
        <translation>Overview</translation>
    </message>
    <message>
        <source>tq_common_package_disable</source>
        <translation>Package stopped</translation>
    </message>
    <message>
        <source>tq_common_package_uninstall</source>
        <translation>Package uninstalled</translation>
    </message>
    <message>
        <source>tq_common_package_upgrade</source>
        <translation>Package updating</translation>
    </message>
    <message>
        <source>tq_common_paging_items</source>
        <translation>Paging items</translation>
    </message>
    <message>
        <source>tq_common_password</source>
        <translation>Password</translation>
    </message>
    <message>
        <source>tq_common_period</source>
        <translation>Period</translation>
    </message>
    <message>
        <source>tq_common_photo_size_too_large</source>
        <translation>Photo size too large</translation>
    </message>
    <message>
        <source>tq_common_physical_trigger</source>
        <translation>Physical trigger</translation>
    </message>
    <message>
        <source>tq_common_pin</source>
        <translation>PIN</translation>
    </message>
    <message>
        <source>tq_common_pkg_status</source>
        <translation>Package status</translation>
    </message>
    <message>
        <source>tq_common_plugin_disabled_macos_suggestion</source>
        <translation>Plug-in disabled macOS suggestion</translation>
    </message>
    <message>
        <source>tq_common_plugin_disabled_suggestion</source>
        <translation>Plug-in disabled suggestion</translation>
    </message>
    <message>
        <source>tq_common_plugin_disabled_suggestion_html5</source>
        <translation>Plug-in disabled suggestion HTML5</translation>
    </message>
    <message>
        <source>tq_common_port</source>
        <translation>Port</translation>
    </message>
    <message>
        <source>tq_common_pre_x_pages</source>
        <translation>Previous {0} pages</translation>
    </message>
    <message>
        <source>tq_common_press_save_to_apply</source>
        <translation>Click &quot;Save&quot; to apply settings.</translation>
    </message>
    <message>
        <source>tq_common_preview_mode</source>
        <translation>Preview mode</translation>
    </message>
    <message>
        <source>tq_common_previous_step</source>
        <translation>Previous step</translation>
    </message>
    <message>
        <source>tq_common_progress</source>
        <translation>Progress</translation>
    </message>
    <message>
        <source>tq_common_recording_server</source>
        <translation>Recording Server</translation>
    </message>
    <message>
        <source>tq_common_refresh_confirm</source>
        <translation>The page will be refreshed. Do you want to continue?</translation>
    </message>
    <message>
        <source>tq_common_reinstall_activeX_suggestion</source>
        <translation>Reinstall ActiveX suggestion</translation>
    </message>
    <message>
        <source>tq_common_related_servers_conn_failed</source>
        <translation>Failed to connect to some of the related servers.</translation>
    </message>
    <message>
        <source>tq_common_remote_server</source>
        <translation>Remote Server</translation>
    </message>
    <message>
        <source>tq_common_report_bug</source>
        <translation>Report bug</translation>
    </message>
    <message>
        <source>tq_common_restore_default</source>
        <translation>Restore default</translation>
    </message>
    <message>
        <source>tq_common_run_time</source>
        <translation>Execute time</translation>
    </message>
    <message>
        <source>tq_common_schedule</source>
        <translation>Schedule</translation>
    </message>
    <message>
        <source>tq_common_search</source>
        <translation>Search</translation>
    </message>
    <message>
        <source>tq_common_search_results</source>
        <translation>Search results</translation>
    </message>
    <message>
        <source>tq_common_searching</source>
        <translation>Searching</translation>
    </message>
    <message>
        <source>tq_common_searching2</source>
        <translation>Searching...</translation>
    </message>
    <message>
        <source>tq_common_select_one</source>
        <translation>Please select at least one entry.</translation>
    </message>
    <message>
        <source>tq_common_select_server</source>
        <translation>Please select a server.</translation>
    </message>
    <message>
        <source>tq_common_serial_number</source>
        <translation>Serial Number</translation>
    </message>
    <message>
        <source>tq_common_server_disconnect_time</source>
        <translation>Server disconnection duration</translation>
    </message>
    <message>
        <source>tq_common_server_name</source>
        <translation>Server Name</translation>
    </message>
    <message>
        <source>tq_common_servers</source>
        <translation>server(s)</translation>
    </message>
    <message>
        <source>tq_common_service</source>
        <translation>Service</translation>
    </message>
    <message>
        <source>tq_common_service_unavailable_under_non_rec_mode</source>
        <translation>This service is not available in non-recording mode.</translation>
    </message>
    <message>
        <source>tq_common_setting</source>
        <translation>Settings</translation>
    </message>
    <message>
        <source>tq_common_setting_applied</source>
        <translation>Setting applied.</translation>
    </message>
    <message>
        <source>tq_common_setting_nochange</source>
        <translation>No settings were changed.</translation>
    </message>
    <message>
        <source>tq_common_sever_conn_failed</source>
        <translation>Failed to connect to the server [{0}].</translation>
    </message>
    <message>
        <source>tq_common_show_map</source>
        <translation>Show map</translation>
    </message>
    <message>
        <source>tq_common_size_byte</source>
        <translation>Bytes</translation>
    </message>
    <message>
        <source>tq_common_size_gb</source>
        <translation>GB</translation>
    </message>
    <message>
        <source>tq_common_size_kb</source>
        <translation>KB</translation>
    </message>
    <message>
        <source>tq_common_size_mb</source>
        <translation>MB</translation>
    </message>
    <message>
        <source>tq_common_size_tb</source>
        <translation>TB</translation>
    </message>
    <message>
        <source>tq_common_slave_hb</source>
        <translation>Slave Hollebox</translation>
    </message>
    <message>
        <source>tq_common_sort_by</source>
        <translation>Sort by</translation>
    </message>
    <message>
        <source>tq_common_source</source>
        <translation>Source</translation>
    </message>
    <message>
        <source>tq_common_tq_settings</source>
        <translation>Tarnwatch settings</translation>
    </message>
    <message>
        <source>tq_common_tq_site_description</source>
        <translation>Tarnwatch site description</translation>
    </message>
    <message>
        <source>tq_common_tq_site_keywords</source>
        <translation>Tarnwatch site keywords</translation>
    </message>
    <message>
        <source>tq_common_status</source>
        <translation>Status</translation>
    </message>
    <message>
        <source>tq_common_status_abnormal</source>
        <translation>Abnormal</translation>
    </message>
    <message>
        <source>tq_common_status_blocked</source>
        <translation>Blocked</translation>
    </message>
    <message>
        <source>tq_common_status_deleted</source>
        <translation>Deleted</translation>
    </message>
    <message>
        <source>tq_common_status_disabled</source>
        <translation>Disabled</translation>
    </message>
    <message>
        <source>tq_common_status_disconnected</source>
        <translation>Disconnected</translation>
    </message>
    <message>
        <source>tq_common_status_expired</source>
        <translation>Expired</translation>
    </message>
    <message>
        <source>tq_common_status_normal</source>
        <translation>Normal</translation>
    </message>
    <message>
        <source>tq_common_status_pass</source>
        <translation>Pass</translation>
    </message>
    <message>
        <source>tq_common_status_unknown</source>
        <translation>Unknown</translation>
    </message>
    <message>
        <source>tq_common_str_service_disabled</source>
        <translation>The service is disabled now.</translation>
    </message>
    <message>
        <source>tq_common_stream</source>
        <translation>Stream</translation>
    </message>
    <message>
        <source>tq_common_stronger_pwd</source>
        <translation>Stronger password</translation>
    </message>
    <message>
        <source>tq_common_submit</source>
        <translation>Submit</translation>
    </message>
    <message>
        <source>tq_common_tarnwatch_server</source>
        <translation>Server</translation>
    </message>
    <message>
        <source>tq_common_tarnwatch</source>
        <translation>Tarnwatch</translation>
    </message>
    <message>
        <source>tq_common_ulvomark</source>
        <translation>Ulvomark</translation>
    </message>
    <message>
        <source>tq_common_system</source>
        <translation>System</translation>
    </message>
    <message>
        <source>tq_common_system_default</source>
        <translation>System default</translation>
    </message>
    <message>
        <source>tq_common_system_settings</source>
        <translation>System settings</translation>
    </message>
    <message>
        <source>tq_common_test_connection</source>
        <translation>Test connection</translation>
    </message>
    <message>
        <source>tq_common_time</source>
        <translation>Time</translation>
    </message>
    <message>
        <source>tq_common_time_from</source>
        <translation>From</translation>
    </message>
    <message>
        <source>tq_common_time_interval</source>
        <translation>Time interval</translation>
    </message>
    <message>
        <source>tq_common_time_order</source>
        <translation>Creation time</translation>
    </message>
    <message>
        <source>tq_common_time_sync</source>
        <translation>Time Synchronization</translation>
    </message>
    <message>
        <source>tq_common_time_to</source>
        <translation>To</translation>
    </message>
    <message>
        <source>tq_common_time_zone</source>
        <translation>Time zone</translation>
    </message>
    <message>
        <source>tq_common_timespan_decrease</source>
        <translation>Increase timespan</translation>
    </message>
    <message>
        <source>tq_common_timespan_increase</source>
        <translation>Decrease timespan</translation>
    </message>
    <message>
        <source>tq_common_tip_third_party_command</source>
        <translation>Third party command</translation>
    </message>
    <message>
        <source>tq_common_tip_third_party_this_command</source>
        <translation>Third party this command</translation>
    </message>
    <message>
        <source>tq_common_to</source>
        <translation>To</translation>
    </message>
    <message>
        <source>tq_common_too_many_items_selected</source>
        <translation>Operation failed due to too many items selected.</translation>
    </message>
    <message>
        <source>tq_common_trigger_acap</source>
        <translation>ACAP</translation>
    </message>
    <message>
        <source>tq_common_trigger_audio</source>
        <translation>Audio Detection</translation>
    </message>
    <message>
        <source>tq_common_trigger_continue</source>
        <translation>Continuous</translation>
    </message>
    <message>
        <source>tq_common_trigger_digital_input</source>
        <translation>Digital Input</translation>
    </message>
    <message>
        <source>tq_common_trigger_door_acs</source>
        <translation>Door Access Detection</translation>
    </message>
    <message>
        <source>tq_common_trigger_door_lock</source>
        <translation>Door Lock Detection</translation>
    </message>
    <message>
        <source>tq_common_trigger_door_unlock</source>
        <translation>Door Unlock Detection</translation>
    </message>
    <message>
        <source>tq_common_trigger_doorbell</source>
        <translation>Doorbell Detection</translation>
    </message>
    <message>
        <source>tq_common_trigger_motion</source>
        <translation>Motion Detection</translation>
    </message>
    <message>
        <source>tq_common_trigger_pir</source>
        <translation>PIR</translation>
    </message>
    <message>
        <source>tq_common_trigger_rex</source>
        <translation>REX Detection</translation>
    </message>
    <message>
        <source>tq_common_trigger_tampering</source>
        <translation>Tampering Detection</translation>
    </message>
    <message>
        <source>tq_common_unassigned</source>
        <translation>Unassigned</translation>
    </message>
    <message>
        <source>tq_common_unblock</source>
        <translation>Unblock</translation>
    </message>
    <message>
        <source>tq_common_uninstalled</source>
        <translation>Uninstalled</translation>
    </message>
    <message>
        <source>tq_common_update_plugin_suggestion</source>
        <translation>Update plug-in suggestion</translation>
    </message>
    <message>
        <source>tq_common_upload_browse</source>
        <translation>Browse</translation>
    </message>
    <message>
        <source>tq_common_uploading</source>
        <translation>Uploading...</translation>
    </message>
    <message>
        <source>tq_common_user_account_disable</source>
        <translation>Disable this account</translation>
    </message>
    <message>
        <source>tq_common_user_acnt_expired</source>
        <translation>User account expired</translation>
    </message>
    <message>
        <source>tq_common_user_acnt_expired_date</source>
        <translation>User account expired date</translation>
    </message>
    <message>
        <source>tq_common_user_disable_date</source>
        <translation>After:</translation>
    </message>
    <message>
        <source>tq_common_user_disable_immediately</source>
        <translation>Immediately</translation>
    </message>
    <message>
        <source>tq_common_user_info</source>
        <translation>User information</translation>
    </message>
    <message>
        <source>tq_common_user_photo</source>
        <translation>User photo</translation>
    </message>
    <message>
        <source>tq_common_user_setting</source>
        <translation>User setting</translation>
    </message>
    <message>
        <source>tq_common_user_settings</source>
        <translation>User settings</translation>
    </message>
    <message>
        <source>tq_common_username</source>
        <translation>User name</translation>
    </message>
    <message>
        <source>tq_common_valid_from</source>
        <translation>Valid from</translation>
    </message>
    <message>
        <source>tq_common_valid_to</source>
        <translation>Valid to</translation>
    </message>
    <message>
        <source>tq_common_value</source>
        <translation>Value</translation>
    </message>
    <message>
        <source>tq_common_version</source>
        <translation>Version</translation>
    </message>
    <message>
        <source>tq_common_view</source>
        <translation>View</translation>
    </message>
    <message>
        <source>tq_common_volume_crash</source>
        <translation>Volume crashed</translation>
    </message>
    <message>
        <source>tq_common_volume_degrade</source>
        <translation>Volume degraded</translation>
    </message>
    <message>
        <source>tq_common_warn_hopwire_tunnel</source>
        <translation>You are connecting to your Hollebox via the Hopwire service, and the access performance might be affected. For better performance, we highly recommend you configure router port forwarding.</translation>
    </message>
    <message>
        <source>tq_common_warning</source>
        <translation>Warning</translation>
    </message>
    <message>
        <source>tq_common_week</source>
        <translation>Week</translation>
    </message>
    <message>
        <source>tq_common_weekly</source>
        <translation>Weekly</translation>
    </message>
    <message>
        <source>tq_common_widget_view</source>
        <translation>Widget view</translation>
    </message>
    <message>
        <source>tq_filter_acap_detected</source>
        <translation>ACAP detected</translation>
    </message>
    <message>
        <source>tq_filter_add_camera</source>
        <translation>Add camera</translation>
    </message>
    <message>
        <source>tq_filter_audio_detected</source>
        <translation>Audio detected</translation>
    </message>
    <message>
        <source>tq_filter_connection_lost</source>
        <translation>Connection lost</translation>
    </message>
    <message>
        <source>tq_filter_connection_resume</source>
        <translation>Connection resumed</translation>
    </message>
    <message>
        <source>tq_filter_del_camera</source>
        <translation>Delete camera</translation>
    </message>
    <message>
        <source>tq_filter_di_triggered</source>
        <translation>Digital input detected</translation>
    </message>
    <message>
        <source>tq_filter_door_access_detected</source>
        <translation>Door access detected</translation>
    </message>
    <message>
        <source>tq_filter_door_lock_detected</source>
        <translation>Door lock detected</translation>
    </message>
    <message>
        <source>tq_filter_door_unlock_detected</source>
        <translation>Door unlock detected</translation>
    </message>
    <message>
        <source>tq_filter_doorbell_detected</source>
        <translation>Doorbell detected</translation>
    </message>
    <message>
        <source>tq_filter_ext_di_triggered</source>
        <translation>External digital input triggered</translation>
    </message>
    <message>
        <source>tq_filter_la_event_detected</source>
        <translation>LA event detected</translation>
    </message>
    <message>
        <source>tq_filter_motion_detected</source>
        <translation>Motion detected</translation>
    </message>
    <message>
        <source>tq_filter_notification_event_type</source>
        <translation>Event Type</translation>
    </message>
    <message>
        <source>tq_filter_pir_detected</source>
        <translation>PIR detected</translation>
    </message>
    <message>
        <source>tq_filter_recording_failed</source>
        <translation>Recording failed</translation>
    </message>
    <message>
        <source>tq_filter_rex_detected</source>
        <translation>REX detected</translation>
    </message>
    <message>
        <source>tq_filter_rotation_limit_reached</source>
        <translation>Rotation limit reached</translation>
    </message>
    <message>
        <source>tq_filter_slave_hb_added</source>
        <translation>Slave Hollebox added</translation>
    </message>
    <message>
        <source>tq_filter_slave_hb_deleted</source>
        <translation>Slave Hollebox deleted</translation>
    </message>
    <message>
        <source>tq_filter_snapshot_archive_limit_reached</source>
        <translation>Snapshot archive limit reached</translation>
    </message>
    <message>
        <source>tq_filter_stop_archiving_limit_reached</source>
        <translation>Archiving stopped at its limit</translation>
    </message>
    <message>
        <source>tq_filter_stop_rec_limit_reached</source>
        <translation>Recording stopped at its limit</translation>
    </message>
    <message>
        <source>tq_filter_tampering_detected</source>
        <translation>Tampering detected</translation>
    </message>
    <message>
        <source>tq_filter_vd_added</source>
        <translation>Viewdeck added</translation>
    </message>
    <message>
        <source>tq_filter_vd_connection_resumed</source>
        <translation>Viewdeck connection resumed</translation>
    </message>
    <message>
        <source>tq_filter_vd_deleted</source>
        <translation>Viewdeck deleted</translation>
    </message>
    <message>
        <source>tq_generic_setting_auth_key</source>
        <translation>Authentication key</translation>
    </message>
    <message>
        <source>tq_generic_setting_auth_key_confirm</source>
        <translation>Confirm authentication key</translation>
    </message>
    <message>
        <source>tq_generic_setting_auto_del_unrecog_cam</source>
        <translation>Auto delete unrecog camera</translation>
    </message>
    <message>
        <source>tq_generic_setting_centralized_enable</source>
        <translation>Enabling Centralized Management System (CMS) allows you to manage multiple recording servers in Tarnwatch. This webpage will be refreshed. Are you sure you want to continue?</translation>
    </message>
    <message>
        <source>tq_generic_setting_centralized_slave</source>
        <translation>Centralized slave</translation>
    </message>
    <message>
        <source>tq_generic_setting_change_from_failover_to_others_alert</source>
        <translation>Switching from failover server mode to another mode will unpair this server with the host server. Are you sure you want to continue?</translation>
    </message>
    <message>
        <source>tq_generic_setting_change_from_rec_to_others_alert</source>
        <translation>Changing from a recording server to other settings will unpair this server with the host server. Do you want to continue?</translation>
    </message>
    <message>
        <source>tq_generic_setting_def_port_range</source>
        <translation>Default port range</translation>
    </message>
    <message>
        <source>tq_generic_setting_default_port_range</source>
        <translation>Default port range</translation>
    </message>
    <message>
        <source>tq_generic_setting_del_all_layout_confirm</source>
        <translation>Some data and settings of recording servers on the CMS host will be removed after the change is applied. This webpage will be refreshed. Are you sure you want to continue?</translation>
    </message>
    <message>
        <source>tq_generic_setting_init_page_set</source>
        <translation>Init page set</translation>
    </message>
    <message>
        <source>tq_generic_setting_init_page_set_desc</source>
        <translation>Init page set</translation>
    </message>
    <message>
        <source>tq_generic_setting_manual_port_range</source>
        <translation>Manual port range</translation>
    </message>
    <message>
        <source>tq_generic_setting_nvr_enable_local_display</source>
        <translation>NVR enable local display</translation>
    </message>
    <message>
        <source>tq_generic_setting_nvr_enable_local_display_tip</source>
        <translation>NVR enable local display</translation>
    </message>
    <message>
        <source>tq_generic_setting_nvr_local_display</source>
        <translation>NVR local display</translation>
    </message>
    <message>
        <source>tq_generic_setting_port_from</source>
        <translation>Port from</translation>
    </message>
    <message>
        <source>tq_generic_setting_port_in_used</source>
        <translation>Port in used</translation>
    </message>
    <message>
        <source>tq_generic_setting_port_range</source>
        <translation>Port range</translation>
    </message>
    <message>
        <source>tq_generic_setting_port_to</source>
        <translation>Port to</translation>
    </message>
    <message>
        <source>tq_generic_setting_rotate_unrecog_cam</source>
        <translation>Rotate unrecog camera</translation>
    </message>
    <message>
        <source>tq_generic_setting_unrecog_cam_settings</source>
        <translation>Unrecog camera settings</translation>
    </message>
    <message>
        <source>tq_generic_setting_video_output_module</source>
        <translation>Video output module</translation>
    </message>
    <message>
        <source>tq_generic_setting_viewdeck_enable</source>
        <translation>Viewdeck enable</translation>
    </message>
    <message>
        <source>tq_log_advanced_privilege</source>
        <translation>Advanced privilege</translation>
    </message>
    <message>
        <source>tq_log_arch_back_to_normal</source>
        <translation>Back to normal</translation>
    </message>
    <message>
        <source>tq_log_arch_cnt_100_thousand</source>
        <translation>100,000</translation>
    </message>
    <message>
        <source>tq_log_arch_cnt_10_mil</source>
        <translation>10,000,000</translation>
    </message>
    <message>
        <source>tq_log_arch_cnt_10_thousand</source>
        <translation>10,000</translation>
    </message>
    <message>
        <source>tq_log_arch_compress</source>
        <translation>Compress log archives</translation>
    </message>
    <message>
        <source>tq_log_arch_create_task</source>
        <translation>Create task</translation>
    </message>
    <message>
        <source>tq_log_arch_daily_archived_recordings</source>
        <translation>Daily archived recordings</translation>
    </message>
    <message>
        <source>tq_log_arch_delayed</source>
        <translation>Delayed</translation>
    </message>
    <message>
        <source>tq_log_arch_delete_task</source>
        <translation>Delete task</translation>
    </message>
    <message>
        <source>tq_log_arch_dest</source>
        <translation>Destination</translation>
    </message>
    <message>
        <source>tq_log_arch_disconnected</source>
        <translation>Disconnected</translation>
    </message>
    <message>
        <source>tq_log_arch_edit_task</source>
        <translation>Edit task</translation>
    </message>
    <message>
        <source>tq_log_arch_file_complete</source>
        <translation>File complete</translation>
    </message>
    <message>
        <source>tq_log_arch_fmt_txt</source>
        <translation>Archive logs as text format in addition to default format</translation>
    </message>
    <message>
        <source>tq_log_arch_incompatible</source>
        <translation>Incompatible</translation>
    </message>
    <message>
        <source>tq_log_arch_kept_days</source>
        <translation>Keep logs within</translation>
    </message>
    <message>
        <source>tq_log_arch_kept_rec_num</source>
        <translation>Limit the number of archived logs</translation>
    </message>
    <message>
        <source>tq_log_arch_kept_size_mb</source>
        <translation>Limit the archive size</translation>
    </message>
    <message>
        <source>tq_log_arch_rotate_by_day_limit</source>
        <translation>Rotate by day limit</translation>
    </message>
    <message>
        <source>tq_log_arch_rotate_by_size_limit</source>
        <translation>Rotate by size limit</translation>
    </message>
    <message>
        <source>tq_log_arch_rotate_dueto_nospace</source>
        <translation>Rotate dueto nospace</translation>
    </message>
    <message>
        <source>tq_log_arch_rules</source>
        <translation>Rotation Rules</translation>
    </message>
    <message>
        <source>tq_log_arch_settings</source>
        <translation>Archive Settings</translation>
    </message>
    <message>
        <source>tq_log_arch_stop_archive_dueto_nospace</source>
        <translation>Stop archive dueto nospace</translation>
    </message>
    <message>
        <source>tq_log_arch_storage_dest</source>
        <translation>Storage Destination for Archives</translation>
    </message>
    <message>
        <source>tq_log_arch_task_disable</source>
        <translation>Task disable</translation>
    </message>
    <message>
        <source>tq_log_arch_task_enable</source>
        <translation>Task enable</translation>
    </message>
    <message>
        <source>tq_log_arch_unauthorized</source>
        <translation>Unauthorized</translation>
    </message>
    <message>
        <source>tq_log_archiving_task_completed</source>
        <translation>Archiving task completed</translation>
    </message>
    <message>
        <source>tq_log_as_noti_setting_in_hollex</source>
        <translation>As notification setting in Hollex</translation>
    </message>
    <message>
        <source>tq_log_batch_setting_tip</source>
        <translation>Batch setting</translation>
    </message>
    <message>
        <source>tq_log_cam_codec_activation_failed</source>
        <translation>The camera's codec could not be activated.</translation>
    </message>
    <message>
        <source>tq_log_camera_irrelative_log</source>
        <translation>Non-device-related</translation>
    </message>
    <message>
        <source>tq_log_centrailized_mode</source>
        <translation>Centralized mode</translation>
    </message>
    <message>
        <source>tq_log_centrailized_setting</source>
        <translation>Centralized setting</translation>
    </message>
    <message>
        <source>tq_log_certification</source>
        <translation>Certificate</translation>
    </message>
    <message>
        <source>tq_log_cfm_all_log_clear</source>
        <translation>Are you sure to delete all logs?</translation>
    </message>
    <message>
        <source>tq_log_cfm_categ_filtered_log_clear</source>
        <translation>All filtered logs in this category (total {0}) will be deleted. Do you want to continue?</translation>
    </message>
    <message>
        <source>tq_log_cfm_categ_log_clear</source>
        <translation>All logs in this category (total {0}) will be deleted. Do you want to continue?</translation>
    </message>
    <message>
        <source>tq_log_cfm_filtered_log_clear</source>
        <translation>All filtered logs (total {0}) will be deleted. Do you want to continue?</translation>
    </message>
    <message>
        <source>tq_log_clear_all</source>
        <translation>Clear all</translation>
    </message>
    <message>
        <source>tq_log_clear_category</source>
        <translation>Clear this category</translation>
    </message>
    <message>
        <source>tq_log_clear_filtered</source>
        <translation>Clear filtered items</translation>
    </message>
    <message>
        <source>tq_log_clear_filtered_category</source>
        <translation>Clear filtered items in this category</translation>
    </message>
    <message>
        <source>tq_log_codec_activation_succeed</source>
        <translation>Codec activation succeed</translation>
    </message>
    <message>
        <source>tq_log_custom_notification</source>
        <translation>Custom notification</translation>
    </message>
    <message>
        <source>tq_log_description</source>
        <translation>Description</translation>
    </message>
    <message>
        <source>tq_log_download_all</source>
        <translation>Download all</translation>
    </message>
    <message>
        <source>tq_log_download_category</source>
        <translation>Download this category</translation>
    </message>
    <message>
        <source>tq_log_download_filtered</source>
        <translation>Download filtered items</translation>
    </message>
    <message>
        <source>tq_log_download_filtered_category</source>
        <translation>Download filtered items in this category</translation>
    </message>
    <message>
        <source>tq_log_edge_storage_download_finished</source>
        <translation>Edge storage download finished</translation>
    </message>
    <message>
        <source>tq_log_enable_tls</source>
        <translation>Enable secure connection (SSL)</translation>
    </message>
    <message>
        <source>tq_log_event_download</source>
        <translation>Event download</translation>
    </message>
    <message>
        <source>tq_log_failed_apply_to_server</source>
        <translation>The settings could not be applied to the server.</translation>
    </message>
    <message>
        <source>tq_log_host_server</source>
        <translation>Host server</translation>
    </message>
    <message>
        <source>tq_log_import_crt</source>
        <translation>Import certificate</translation>
    </message>
    <message>
        <source>tq_log_iomodule_add_failed</source>
        <translation>The I/O module could not be added.</translation>
    </message>
    <message>
        <source>tq_log_iomodule_added</source>
        <translation>Added</translation>
    </message>
    <message>
        <source>tq_log_iomodule_conn_lost</source>
        <translation>The I/O module lost its connection.</translation>
    </message>
    <message>
        <source>tq_log_iomodule_conn_recovered</source>
        <translation>Connection recovered</translation>
    </message>
    <message>
        <source>tq_log_iomodule_conn_unauthorized</source>
        <translation>The I/O module refused the user name or password.</translation>
    </message>
    <message>
        <source>tq_log_iomodule_delete_failed</source>
        <translation>The I/O module could not be deleted.</translation>
    </message>
    <message>
        <source>tq_log_iomodule_deleted</source>
        <translation>Deleted</translation>
    </message>
    <message>
        <source>tq_log_iomodule_disabled</source>
        <translation>Disabled</translation>
    </message>
    <message>
        <source>tq_log_iomodule_edit_failed</source>
        <translation>The I/O module could not be edited.</translation>
    </message>
    <message>
        <source>tq_log_iomodule_edited</source>
        <translation>Edited</translation>
    </message>
    <message>
        <source>tq_log_iomodule_enabled</source>
        <translation>Enabled</translation>
    </message>
    <message>
        <source>tq_log_local_display_login_failed</source>
        <translation>Local Display could not log in.</translation>
    </message>
    <message>
        <source>tq_log_local_display_setting_change</source>
        <translation>Setting change</translation>
    </message>
    <message>
        <source>tq_log_log_batch_edit</source>
        <translation>Batch Edit Logs</translation>
    </message>
    <message>
        <source>tq_log_log_clear</source>
        <translation>Clear</translation>
    </message>
    <message>
        <source>tq_log_log_desc</source>
        <translation>Event</translation>
    </message>
    <message>
        <source>tq_log_log_error</source>
        <translation>Error</translation>
    </message>
    <message>
        <source>tq_log_log_information</source>
        <translation>Information</translation>
    </message>
    <message>
        <source>tq_log_log_msg_display_setting</source>
        <translation>Display setting</translation>
    </message>
    <message>
        <source>tq_log_log_number</source>
        <translation>Number</translation>
    </message>
    <message>
        <source>tq_log_log_of_deleted_file</source>
        <translation>Log of deleted recording files</translation>
    </message>
    <message>
        <source>tq_log_log_save</source>
        <translation>Download</translation>
    </message>
    <message>
        <source>tq_log_log_settings</source>
        <translation>Log Settings</translation>
    </message>
    <message>
        <source>tq_log_log_time</source>
        <translation>Time</translation>
    </message>
    <message>
        <source>tq_log_log_title</source>
        <translation>Title</translation>
    </message>
    <message>
        <source>tq_log_log_type</source>
        <translation>Type</translation>
    </message>
    <message>
        <source>tq_log_log_warning</source>
        <translation>Warning</translation>
    </message>
    <message>
        <source>tq_log_logcenter_client</source>
        <translation>Log center client</translation>
    </message>
    <message>
        <source>tq_log_mobile_noti_setting</source>
        <translation>Mobile notification setting</translation>
    </message>
    <message>
        <source>tq_log_mountable_rec_dir_in_external_device</source>
        <translation>Mountable recording folder in external device</translation>
    </message>
    <message>
        <source>tq_log_msg_abnormal_storage</source>
        <translation>Abnormal storage</translation>
    </message>
    <message>
        <source>tq_log_msg_access_rule_add</source>
        <translation>Access rule add</translation>
    </message>
    <message>
        <source>tq_log_msg_access_rule_delete</source>
        <translation>Access rule delete</translation>
    </message>
    <message>
        <source>tq_log_msg_actionrule_add</source>
        <translation>Actionrule add</translation>
    </message>
    <message>
        <source>tq_log_msg_actionrule_delete</source>
        <translation>Actionrule delete</translation>
    </message>
    <message>
        <source>tq_log_msg_actionrule_disabled</source>
        <translation>Actionrule disabled</translation>
    </message>
    <message>
        <source>tq_log_msg_actionrule_edit</source>
        <translation>Actionrule edit</translation>
    </message>
    <message>
        <source>tq_log_msg_actionrule_edit_event</source>
        <translation>Actionrule edit event</translation>
    </message>
    <message>
        <source>tq_log_msg_actionrule_enable</source>
        <translation>Actionrule enable</translation>
    </message>
    <message>
        <source>tq_log_msg_actionrule_rename</source>
        <translation>Actionrule rename</translation>
    </message>
    <message>
        <source>tq_log_msg_addons_action</source>
        <translation>Add-ons action</translation>
    </message>
    <message>
        <source>tq_log_msg_alert_cam_rotate_filetime_limit</source>
        <translation>Camera rotate filetime limit</translation>
    </message>
    <message>
        <source>tq_log_msg_alert_cam_rotate_size_limit</source>
        <translation>Camera rotate size limit</translation>
    </message>
    <message>
        <source>tq_log_msg_alert_cam_rotate_volume_limit</source>
        <translation>Camera rotate volume limit</translation>
    </message>
    <message>
        <source>tq_log_msg_alert_rotate_filetime_limit</source>
        <translation>Rotate filetime limit</translation>
    </message>
    <message>
        <source>tq_log_msg_alert_rotate_log_by_cam</source>
        <translation>Rotate log by camera</translation>
    </message>
    <message>
        <source>tq_log_msg_alert_rotate_logtime_limit</source>
        <translation>Rotate logtime limit</translation>
    </message>
    <message>
        <source>tq_log_msg_alert_rotate_size_limit</source>
        <translation>Rotate size limit</translation>
    </message>
    <message>
        <source>tq_log_msg_alert_rotate_volume_limit</source>
        <translation>Rotate volume limit</translation>
    </message>
    <message>
        <source>tq_log_msg_audio_pattern_add</source>
        <translation>Audio pattern add</translation>
    </message>
    <message>
        <source>tq_log_msg_audio_pattern_delete</source>
        <translation>Audio pattern delete</translation>
    </message>
    <message>
        <source>tq_log_msg_audio_pattern_modified</source>
        <translation>Audio pattern modified</translation>
    </message>
    <message>
        <source>tq_log_msg_cam_add_failed</source>
        <translation>The camera could not be added.</translation>
    </message>
    <message>
        <source>tq_log_msg_cam_app_edited</source>
        <translation>Camera app edited</translation>
    </message>
    <message>
        <source>tq_log_msg_cam_conn_lost</source>
        <translation>Camera {0} lost its connection.</translation>
    </message>
    <message>
        <source>tq_log_msg_cam_conn_recovered</source>
        <translation>Camera {0} is connected again.</translation>
    </message>
    <message>
        <source>tq_log_msg_cam_conn_stream_error</source>
        <translation>The camera's stream could not be received.</translation>
    </message>
    <message>
        <source>tq_log_msg_cam_conn_unauthorized</source>
        <translation>The camera refused the user name or password.</translation>
    </message>
    <message>
        <source>tq_log_msg_cam_delete_failed</source>
        <translation>The camera could not be deleted.</translation>
    </message>
    <message>
        <source>tq_log_msg_cam_deleted</source>
        <translation>Camera deleted</translation>
    </message>
    <message>
        <source>tq_log_msg_cam_disable_failed</source>
        <translation>The camera could not be disabled.</translation>
    </message>
    <message>
        <source>tq_log_msg_cam_disabled</source>
        <translation>Camera disabled</translation>
    </message>
    <message>
        <source>tq_log_msg_cam_edit_failed</source>
        <translation>The camera could not be edited.</translation>
    </message>
    <message>
        <source>tq_log_msg_cam_edited</source>
        <translation>Camera edited</translation>
    </message>
    <message>
        <source>tq_log_msg_cam_enable_failed</source>
        <translation>The camera could not be enabled.</translation>
    </message>
    <message>
        <source>tq_log_msg_cam_enabled</source>
        <translation>Camera enabled</translation>
    </message>
    <message>
        <source>tq_log_msg_cam_grp_add</source>
        <translation>Camera group add</translation>
    </message>
    <message>
        <source>tq_log_msg_cam_grp_del</source>
        <translation>Camera group delete</translation>
    </message>
    <message>
        <source>tq_log_msg_cam_grp_edited</source>
        <translation>Camera group edited</translation>
    </message>
    <message>
        <source>tq_log_msg_cam_image_reso_error</source>
        <translation>The camera's image resolution is not supported.</translation>
    </message>
    <message>
        <source>tq_log_msg_cam_restart</source>
        <translation>Camera restart</translation>
    </message>
    <message>
        <source>tq_log_msg_cam_rotation_reach_datelimit</source>
        <translation>Camera rotation reach datelimit</translation>
    </message>
    <message>
        <source>tq_log_msg_cam_rotation_reach_sizelimit</source>
        <translation>Camera rotation reach sizelimit</translation>
    </message>
    <message>
        <source>tq_log_msg_cam_rotation_reach_spacelimit</source>
        <translation>Camera rotation reach spacelimit</translation>
    </message>
    <message>
        <source>tq_log_msg_cam_setting_change</source>
        <translation>Camera setting change</translation>
    </message>
    <message>
        <source>tq_log_msg_cardholder_add</source>
        <translation>Cardholder add</translation>
    </message>
    <message>
        <source>tq_log_msg_cardholder_block</source>
        <translation>Cardholder block</translation>
    </message>
    <message>
        <source>tq_log_msg_cardholder_delete</source>
        <translation>Cardholder delete</translation>
    </message>
    <message>
        <source>tq_log_msg_cardholder_edit</source>
        <translation>Cardholder edit</translation>
    </message>
    <message>
        <source>tq_log_msg_cardholder_unblock</source>
        <translation>Cardholder unblock</translation>
    </message>
    <message>
        <source>tq_log_msg_cms_clear_log_failed</source>
        <translation>The logs could not be cleared through CMS.</translation>
    </message>
    <message>
        <source>tq_log_msg_cms_del_recording_failed</source>
        <translation>The recordings could not be deleted through CMS.</translation>
    </message>
    <message>
        <source>tq_log_msg_cms_del_snapshot_failed</source>
        <translation>The snapshots could not be deleted through CMS.</translation>
    </message>
    <message>
        <source>tq_log_msg_cms_depart</source>
        <translation>CMS depart</translation>
    </message>
    <message>
        <source>tq_log_msg_cms_join</source>
        <translation>CMS join</translation>
    </message>
    <message>
        <source>tq_log_msg_cms_lock_recording_failed</source>
        <translation>The recordings could not be locked through CMS.</translation>
    </message>
    <message>
        <source>tq_log_msg_cms_lock_snapshot_failed</source>
        <translation>The snapshots could not be locked through CMS.</translation>
    </message>
    <message>
        <source>tq_log_msg_cms_serv_status</source>
        <translation>CMS server status</translation>
    </message>
    <message>
        <source>tq_log_msg_cms_trunc_recording_failed</source>
        <translation>The recordings could not be truncated through CMS.</translation>
    </message>
    <message>
        <source>tq_log_msg_cms_unlock_recording_failed</source>
        <translation>The recordings could not be unlocked through CMS.</translation>
    </message>
    <message>
        <source>tq_log_msg_cms_unlock_snapshot_failed</source>
        <translation>The snapshots could not be unlocked through CMS.</translation>
    </message>
    <message>
        <source>tq_log_msg_ctrler_add</source>
        <translation>Controller add</translation>
    </message>
    <message>
        <source>tq_log_msg_ctrler_conn_lost</source>
        <translation>The controller lost its connection.</translation>
    </message>
    <message>
        <source>tq_log_msg_ctrler_conn_recovered</source>
        <translation>Controller connection recovered</translation>
    </message>
    <message>
        <source>tq_log_msg_ctrler_conn_unauthorized</source>
        <translation>The controller refused the user name or password.</translation>
    </message>
    <message>
        <source>tq_log_msg_ctrler_delete</source>
        <translation>Controller delete</translation>
    </message>
    <message>
        <source>tq_log_msg_ctrler_disable</source>
        <translation>Controller disable</translation>
    </message>
    <message>
        <source>tq_log_msg_ctrler_edit</source>
        <translation>Controller edit</translation>
    </message>
    <message>
        <source>tq_log_msg_ctrler_edit_adv_setting</source>
        <translation>Controller edit adv setting</translation>
    </message>
    <message>
        <source>tq_log_msg_ctrler_enable</source>
        <translation>Controller enable</translation>
    </message>
    <message>
        <source>tq_log_msg_ctrler_filter_log_acknowledge</source>
        <translation>Controller filter log acknowledge</translation>
    </message>
    <message>
        <source>tq_log_msg_ctrler_filter_log_clear</source>
        <translation>Controller filter log clear</translation>
    </message>
    <message>
        <source>tq_log_msg_ctrler_filter_log_download</source>
        <translation>Controller filter log download</translation>
    </message>
    <message>
        <source>tq_log_msg_ctrler_log_acknowledge</source>
        <translation>Controller log acknowledge</translation>
    </message>
    <message>
        <source>tq_log_msg_ctrler_log_clear</source>
        <translation>Controller log clear</translation>
    </message>
    <message>
        <source>tq_log_msg_ctrler_log_download</source>
        <translation>Controller log download</translation>
    </message>
    <message>
        <source>tq_log_msg_ctrler_status_changed</source>
        <translation>Controller status changed</translation>
    </message>
    <message>
        <source>tq_log_msg_date_limit_reached_stop_archiving</source>
        <translation>Date limit reached stop archiving</translation>
    </message>
    <message>
        <source>tq_log_msg_date_limit_reached_stop_cam_rec</source>
        <translation>Date limit reached stop camera recording</translation>
    </message>
    <message>
        <source>tq_log_msg_dev_added</source>
        <translation>Device added</translation>
    </message>
    <message>
        <source>tq_log_msg_dev_delete_failed</source>
        <translation>The device could not be deleted.</translation>
    </message>
    <message>
        <source>tq_log_msg_dev_deleted</source>
        <translation>Device deleted</translation>
    </message>
    <message>
        <source>tq_log_msg_dev_disable_failed</source>
        <translation>The device could not be disabled.</translation>
    </message>
    <message>
        <source>tq_log_msg_dev_disabled</source>
        <translation>Device disabled</translation>
    </message>
    <message>
        <source>tq_log_msg_dev_enable_failed</source>
        <translation>The device could not be enabled.</translation>
    </message>
    <message>
        <source>tq_log_msg_dev_enabled</source>
        <translation>Device enabled</translation>
    </message>
    <message>
        <source>tq_log_msg_dev_lock</source>
        <translation>Device lock</translation>
    </message>
    <message>
        <source>tq_log_msg_dev_lock_failed</source>
        <translation>The device could not be locked.</translation>
    </message>
    <message>
        <source>tq_log_msg_dev_resumed</source>
        <translation>Device resumed</translation>
    </message>
    <message>
        <source>tq_log_msg_dev_unlock</source>
        <translation>Device unlock</translation>
    </message>
    <message>
        <source>tq_log_msg_dev_unlock_failed</source>
        <translation>The device could not be unlocked.</translation>
    </message>
    <message>
        <source>tq_log_msg_door_edit</source>
        <translation>Door edit</translation>
    </message>
    <message>
        <source>tq_log_msg_door_priv_edit</source>
        <translation>Door privilege edit</translation>
    </message>
    <message>
        <source>tq_log_msg_door_setting_change</source>
        <translation>Door setting change</translation>
    </message>
    <message>
        <source>tq_log_msg_email_setting_change</source>
        <translation>Email setting change</translation>
    </message>
    <message>
        <source>tq_log_msg_emap_added</source>
        <translation>E-map added</translation>
    </message>
    <message>
        <source>tq_log_msg_emap_del</source>
        <translation>E-map delete</translation>
    </message>
    <message>
        <source>tq_log_msg_emap_edited</source>
        <translation>E-map edited</translation>
    </message>
    <message>
        <source>tq_log_msg_emap_rename</source>
        <translation>E-map rename</translation>
    </message>
    <message>
        <source>tq_log_msg_event_del_multi</source>
        <translation>Event delete multi</translation>
    </message>
    <message>
        <source>tq_log_msg_event_delete</source>
        <translation>Event delete</translation>
    </message>
    <message>
        <source>tq_log_msg_event_disable</source>
        <translation>Event disable</translation>
    </message>
    <message>
        <source>tq_log_msg_event_download</source>
        <translation>Event download</translation>
    </message>
    <message>
        <source>tq_log_msg_event_edit_unrecog_cam</source>
        <translation>Event edit unrecog camera</translation>
    </message>
    <message>
        <source>tq_log_msg_event_enable</source>
        <translation>Event enable</translation>
    </message>
    <message>
        <source>tq_log_msg_event_export</source>
        <translation>Event export</translation>
    </message>
    <message>
        <source>tq_log_msg_event_export_delete</source>
        <translation>Event export delete</translation>
    </message>
    <message>
        <source>tq_log_msg_event_lock</source>
        <translation>Event lock</translation>
    </message>
    <message>
        <source>tq_log_msg_event_mount</source>
        <translation>Event mount</translation>
    </message>
    <message>
        <source>tq_log_msg_event_mount_del</source>
        <translation>Event mount delete</translation>
    </message>
    <message>
        <source>tq_log_msg_event_unlock</source>
        <translation>Event unlock</translation>
    </message>
    <message>
        <source>tq_log_msg_export_starting</source>
        <translation>Export starting</translation>
    </message>
    <message>
        <source>tq_log_msg_failover_finished</source>
        <translation>Failover finished</translation>
    </message>
    <message>
        <source>tq_log_msg_failover_recover_start</source>
        <translation>Failover recover start</translation>
    </message>
    <message>
        <source>tq_log_msg_failover_recover_stop</source>
        <translation>Failover recover stop</translation>
    </message>
    <message>
        <source>tq_log_msg_failover_start</source>
        <translation>Failover start</translation>
    </message>
    <message>
        <source>tq_log_msg_filtered_log_clear</source>
        <translation>Filtered log clear</translation>
    </message>
    <message>
        <source>tq_log_msg_generic_setting_change</source>
        <translation>Generic setting change</translation>
    </message>
    <message>
        <source>tq_log_msg_home_mode_enter</source>
        <translation>Home mode enter</translation>
    </message>
    <message>
        <source>tq_log_msg_home_mode_leave</source>
        <translation>Home mode leave</translation>
    </message>
    <message>
        <source>tq_log_msg_home_mode_setting_changed</source>
        <translation>Home mode setting changed</translation>
    </message>
    <message>
        <source>tq_log_msg_iva_settings_added</source>
        <translation>Video analytics settings added</translation>
    </message>
    <message>
        <source>tq_log_msg_iva_settings_changed</source>
        <translation>Video analytics settings changed</translation>
    </message>
    <message>
        <source>tq_log_msg_iva_settings_deleted</source>
        <translation>Video analytics settings deleted</translation>
    </message>
    <message>
        <source>tq_log_msg_iva_settings_disabled</source>
        <translation>Video analytics settings disabled</translation>
    </message>
    <message>
        <source>tq_log_msg_iva_settings_enabled</source>
        <translation>Video analytics settings enabled</translation>
    </message>
    <message>
        <source>tq_log_msg_joystick_pluged</source>
        <translation>Joystick plugged</translation>
    </message>
    <message>
        <source>tq_log_msg_joystick_unpluged</source>
        <translation>Joystick unplugged</translation>
    </message>
    <message>
        <source>tq_log_msg_layout_added</source>
        <translation>Layout added</translation>
    </message>
    <message>
        <source>tq_log_msg_layout_delete</source>
        <translation>Layout delete</translation>
    </message>
    <message>
        <source>tq_log_msg_layout_edit</source>
        <translation>Layout edit</translation>
    </message>
    <message>
        <source>tq_log_msg_layout_rename</source>
        <translation>Layout rename</translation>
    </message>
    <message>
        <source>tq_log_msg_log_clear</source>
        <translation>Log clear</translation>
    </message>
    <message>
        <source>tq_log_msg_log_edit_adv_setting</source>
        <translation>Log edit adv setting</translation>
    </message>
    <message>
        <source>tq_log_msg_log_exported</source>
        <translation>Log exported</translation>
    </message>
    <message>
        <source>tq_log_msg_md_setting_change</source>
        <translation>Motion detection setting change</translation>
    </message>
    <message>
        <source>tq_log_msg_migrate_in</source>
        <translation>Migrate in</translation>
    </message>
    <message>
        <source>tq_log_msg_migrate_out</source>
        <translation>Migrate out</translation>
    </message>
    <message>
        <source>tq_log_msg_new_camera_added</source>
        <translation>New camera added</translation>
    </message>
    <message>
        <source>tq_log_msg_notify_edit_message</source>
        <translation>Notification edit message</translation>
    </message>
    <message>
        <source>tq_log_msg_notify_edit_schedule</source>
        <translation>Notification edit schedule</translation>
    </message>
    <message>
        <source>tq_log_msg_notify_edit_setting</source>
        <translation>Notification edit setting</translation>
    </message>
    <message>
        <source>tq_log_msg_notify_edit_type</source>
        <translation>Notification edit type</translation>
    </message>
    <message>
        <source>tq_log_msg_notify_mail_send_failed</source>
        <translation>Failed to send the e-mail.</translation>
    </message>
    <message>
        <source>tq_log_msg_notify_push_serv_send_failed</source>
        <translation>Notification push server send failed</translation>
    </message>
    <message>
        <source>tq_log_msg_notify_sms_send_failed</source>
        <translation>Notification SMS send failed</translation>
    </message>
    <message>
        <source>tq_log_msg_out_of_storage</source>
        <translation>Out of storage</translation>
    </message>
    <message>
        <source>tq_log_msg_pos_add_failed</source>
        <translation>The POS device could not be added.</translation>
    </message>
    <message>
        <source>tq_log_msg_pos_added</source>
        <translation>POS added</translation>
    </message>
    <message>
        <source>tq_log_msg_pos_delete_failed</source>
        <translation>The POS device could not be deleted.</translation>
    </message>
    <message>
        <source>tq_log_msg_pos_deleted</source>
        <translation>POS deleted</translation>
    </message>
    <message>
        <source>tq_log_msg_pos_disable_failed</source>
        <translation>The POS device could not be disabled.</translation>
    </message>
    <message>
        <source>tq_log_msg_pos_disabled</source>
        <translation>POS disabled</translation>
    </message>
    <message>
        <source>tq_log_msg_pos_edit_failed</source>
        <translation>The POS device could not be edited.</translation>
    </message>
    <message>
        <source>tq_log_msg_pos_enable_failed</source>
        <translation>The POS device could not be enabled.</translation>
    </message>
    <message>
        <source>tq_log_msg_pos_enabled</source>
        <translation>POS enabled</translation>
    </message>
    <message>
        <source>tq_log_msg_pos_log_delete_all</source>
        <translation>POS log delete all</translation>
    </message>
    <message>
        <source>tq_log_msg_pos_log_delete_selected</source>
        <translation>POS log delete selected</translation>
    </message>
    <message>
        <source>tq_log_msg_pos_log_lock</source>
        <translation>POS log lock</translation>
    </message>
    <message>
        <source>tq_log_msg_pos_log_unlock</source>
        <translation>POS log unlock</translation>
    </message>
    <message>
        <source>tq_log_msg_pos_setting_changed</source>
        <translation>POS setting changed</translation>
    </message>
    <message>
        <source>tq_log_msg_pos_setting_changed_to</source>
        <translation>POS setting changed to</translation>
    </message>
    <message>
        <source>tq_log_msg_privprofile_add</source>
        <translation>Privilege profile add</translation>
    </message>
    <message>
        <source>tq_log_msg_privprofile_authobj_modified</source>
        <translation>Privilege profile authobj modified</translation>
    </message>
    <message>
        <source>tq_log_msg_privprofile_delete</source>
        <translation>Privilege profile delete</translation>
    </message>
    <message>
        <source>tq_log_msg_privprofile_rename</source>
        <translation>Privilege profile rename</translation>
    </message>
    <message>
        <source>tq_log_msg_privprofile_setting_changed</source>
        <translation>Privilege profile setting changed</translation>
    </message>
    <message>
        <source>tq_log_msg_push_serv_setting_change</source>
        <translation>Push server setting change</translation>
    </message>
    <message>
        <source>tq_log_msg_rec_storage_added</source>
        <translation>Recording storage added</translation>
    </message>
    <message>
        <source>tq_log_msg_rec_storage_deleted</source>
        <translation>Recording storage deleted</translation>
    </message>
    <message>
        <source>tq_log_msg_restarted</source>
        <translation>Restarted</translation>
    </message>
    <message>
        <source>tq_log_msg_rotation_reach_datelimit</source>
        <translation>Rotation reach datelimit</translation>
    </message>
    <message>
        <source>tq_log_msg_rotation_reach_sizelimit</source>
        <translation>Rotation reach sizelimit</translation>
    </message>
    <message>
        <source>tq_log_msg_rotation_reach_spacelimit</source>
        <translation>Rotation reach spacelimit</translation>
    </message>
    <message>
        <source>tq_log_msg_send_test_log</source>
        <translation>Send test log</translation>
    </message>
    <message>
        <source>tq_log_msg_server_disable</source>
        <translation>Server disable</translation>
    </message>
    <message>
        <source>tq_log_msg_server_edited</source>
        <translation>Server edited</translation>
    </message>
    <message>
        <source>tq_log_msg_server_enable</source>
        <translation>Server enable</translation>
    </message>
    <message>
        <source>tq_log_msg_server_lock</source>
        <translation>Server lock</translation>
    </message>
    <message>
        <source>tq_log_msg_server_unlock</source>
        <translation>Server unlock</translation>
    </message>
    <message>
        <source>tq_log_msg_setting_changed</source>
        <translation>Setting changed</translation>
    </message>
    <message>
        <source>tq_log_msg_size_limit_reached_stop_archiving</source>
        <translation>Size limit reached stop archiving</translation>
    </message>
    <message>
        <source>tq_log_msg_size_limit_reached_stop_cam_rec</source>
        <translation>Size limit reached stop camera recording</translation>
    </message>
    <message>
        <source>tq_log_msg_sms_setting_change</source>
        <translation>SMS setting change</translation>
    </message>
    <message>
        <source>tq_log_msg_snapshot_del_selected</source>
        <translation>Snapshot delete selected</translation>
    </message>
    <message>
        <source>tq_log_msg_snapshot_delete</source>
        <translation>Snapshot delete</translation>
    </message>
    <message>
        <source>tq_log_msg_snapshot_download</source>
        <translation>Snapshot download</translation>
    </message>
    <message>
        <source>tq_log_msg_snapshot_edit</source>
        <translation>Snapshot edit</translation>
    </message>
    <message>
        <source>tq_log_msg_snapshot_edit_append_timestamp</source>
        <translation>Snapshot edit append timestamp</translation>
    </message>
    <message>
        <source>tq_log_msg_snapshot_edit_archive</source>
        <translation>Snapshot edit archive</translation>
    </message>
    <message>
        <source>tq_log_msg_snapshot_edit_display_duration</source>
        <translation>Snapshot edit display duration</translation>
    </message>
    <message>
        <source>tq_log_msg_snapshot_lock</source>
        <translation>Snapshot lock</translation>
    </message>
    <message>
        <source>tq_log_msg_snapshot_unlock</source>
        <translation>Snapshot unlock</translation>
    </message>
    <message>
        <source>tq_log_msg_started</source>
        <translation>Started</translation>
    </message>
    <message>
        <source>tq_log_msg_stopped</source>
        <translation>Stopped</translation>
    </message>
    <message>
        <source>tq_log_msg_test_log</source>
        <translation>Test log</translation>
    </message>
    <message>
        <source>tq_log_msg_user_added</source>
        <translation>User added</translation>
    </message>
    <message>
        <source>tq_log_msg_user_date</source>
        <translation>User date</translation>
    </message>
    <message>
        <source>tq_log_msg_user_default_layout</source>
        <translation>User default layout</translation>
    </message>
    <message>
        <source>tq_log_msg_user_deleted</source>
        <translation>User deleted</translation>
    </message>
    <message>
        <source>tq_log_msg_user_disabled</source>
        <translation>User disabled</translation>
    </message>
    <message>
        <source>tq_log_msg_user_edited</source>
        <translation>User edited</translation>
    </message>
    <message>
        <source>tq_log_msg_user_enabled</source>
        <translation>User enabled</translation>
    </message>
    <message>
        <source>tq_log_msg_user_photo_modified</source>
        <translation>User photo modified</translation>
    </message>
    <message>
        <source>tq_log_msg_user_pw_changed</source>
        <translation>User password changed</translation>
    </message>
    <message>
        <source>tq_log_msg_user_rename</source>
        <translation>User rename</translation>
    </message>
    <message>
        <source>tq_log_msg_user_report_exported</source>
        <translation>User report exported</translation>
    </message>
    <message>
        <source>tq_log_msg_user_setting_changed</source>
        <translation>User setting changed</translation>
    </message>
    <message>
        <source>tq_log_msg_vd_add_failed</source>
        <translation>The Viewdeck could not be added.</translation>
    </message>
    <message>
        <source>tq_log_msg_vd_added</source>
        <translation>Viewdeck added</translation>
    </message>
    <message>
        <source>tq_log_msg_vd_boot</source>
        <translation>Viewdeck boot</translation>
    </message>
    <message>
        <source>tq_log_msg_vd_deleted</source>
        <translation>Viewdeck deleted</translation>
    </message>
    <message>
        <source>tq_log_msg_vd_dhcp</source>
        <translation>Viewdeck DHCP</translation>
    </message>
    <message>
        <source>tq_log_msg_vd_disabled</source>
        <translation>Viewdeck disabled</translation>
    </message>
    <message>
        <source>tq_log_msg_vd_disconnected</source>
        <translation>Viewdeck disconnected</translation>
    </message>
    <message>
        <source>tq_log_msg_vd_edit_failed</source>
        <translation>The Viewdeck could not be edited.</translation>
    </message>
    <message>
        <source>tq_log_msg_vd_edited</source>
        <translation>Viewdeck edited</translation>
    </message>
    <message>
        <source>tq_log_msg_vd_enabled</source>
        <translation>Viewdeck enabled</translation>
    </message>
    <message>
        <source>tq_log_msg_vd_fan_failed</source>
        <translation>The Viewdeck's fan stopped working.</translation>
    </message>
    <message>
        <source>tq_log_msg_vd_locked</source>
        <translation>Viewdeck locked</translation>
    </message>
    <message>
        <source>tq_log_msg_vd_manual</source>
        <translation>Viewdeck manual</translation>
    </message>
    <message>
        <source>tq_log_msg_vd_overheat</source>
        <translation>Viewdeck overheat</translation>
    </message>
    <message>
        <source>tq_log_msg_vd_overheat_shutdown</source>
        <translation>Viewdeck overheat shutdown</translation>
    </message>
    <message>
        <source>tq_log_msg_vd_paired</source>
        <translation>Viewdeck paired</translation>
    </message>
    <message>
        <source>tq_log_msg_vd_renamed</source>
        <translation>Viewdeck renamed</translation>
    </message>
    <message>
        <source>tq_log_msg_vd_resumed</source>
        <translation>Viewdeck resumed</translation>
    </message>
    <message>
        <source>tq_log_msg_vd_shutdown</source>
        <translation>Viewdeck shutdown</translation>
    </message>
    <message>
        <source>tq_log_msg_vd_status</source>
        <translation>Viewdeck status</translation>
    </message>
    <message>
        <source>tq_log_msg_vd_unlocked</source>
        <translation>Viewdeck unlocked</translation>
    </message>
    <message>
        <source>tq_log_msg_vd_upgraded</source>
        <translation>Viewdeck upgraded</translation>
    </message>
    <message>
        <source>tq_log_msg_vd_usb_detected</source>
        <translation>Viewdeck USB detected</translation>
    </message>
    <message>
        <source>tq_log_no_notification</source>
        <translation>There are no notifications.</translation>
    </message>
    <message>
        <source>tq_log_notification_method</source>
        <translation>Notification method</translation>
    </message>
    <message>
        <source>tq_log_nvr_enable</source>
        <translation>NVR enable</translation>
    </message>
    <message>
        <source>tq_log_priv_setting_change_type</source>
        <translation>Privilege setting change type</translation>
    </message>
    <message>
        <source>tq_log_rec_storage_installed</source>
        <translation>Recording storage installed</translation>
    </message>
    <message>
        <source>tq_log_rec_storage_removed</source>
        <translation>Recording storage removed</translation>
    </message>
    <message>
        <source>tq_log_rec_storage_removed_alert</source>
        <translation>Unable to view logs because the recording storage has been removed.</translation>
    </message>
    <message>
        <source>tq_log_recording_server</source>
        <translation>Recording server</translation>
    </message>
    <message>
        <source>tq_log_rotation_log_src</source>
        <translation>Rotation log source</translation>
    </message>
    <message>
        <source>tq_log_rotation_src_tip</source>
        <translation>Rotation source</translation>
    </message>
    <message>
        <source>tq_log_sendLog</source>
        <translation>Log Sending</translation>
    </message>
    <message>
        <source>tq_log_send_log</source>
        <translation>Send log</translation>
    </message>
    <message>
        <source>tq_log_send_test_log</source>
        <translation>Send test log</translation>
    </message>
    <message>
        <source>tq_log_server_list_header</source>
        <translation>Select the servers to apply the settings</translation>
    </message>
    <message>
        <source>tq_log_service_ssl_crt_desc</source>
        <translation>Import your certificate issued by trusted authority.</translation>
    </message>
    <message>
        <source>tq_log_setting_svr_format</source>
        <translation>Log format</translation>
    </message>
    <message>
        <source>tq_log_share_encrypt_unmount</source>
        <translation>Share encrypt unmount</translation>
    </message>
    <message>
        <source>tq_log_share_set_accessible</source>
        <translation>Share set accessible</translation>
    </message>
    <message>
        <source>tq_log_share_set_inaccessible</source>
        <translation>Share set inaccessible</translation>
    </message>
    <message>
        <source>tq_log_share_snapshot_create_after</source>
        <translation>Share snapshot create after</translation>
    </message>
    <message>
        <source>tq_log_share_snapshot_create_before</source>
        <translation>Share snapshot create before</translation>
    </message>
    <message>
        <source>tq_log_share_snapshot_restored</source>
        <translation>Share snapshot restored</translation>
    </message>
    <message>
        <source>tq_log_sms_send_interval</source>
        <translation>SMS send interval</translation>
    </message>
    <message>
        <source>tq_log_stop_archive_dueto_nospace</source>
        <translation>Stop archive dueto nospace</translation>
    </message>
    <message>
        <source>tq_log_tcp</source>
        <translation>TCP</translation>
    </message>
    <message>
        <source>tq_log_testlog_sent_done</source>
        <translation>A test log has been sent. Launch the syslog server to confirm the log is successfully sent.</translation>
    </message>
    <message>
        <source>tq_log_title_transmode</source>
        <translation>Transfer protocol</translation>
    </message>
    <message>
        <source>tq_log_udp</source>
        <translation>UDP</translation>
    </message>
    <message>
        <source>tq_mail_alert_google_oauth</source>
        <translation>Please log in to your Gmail account before proceeding with the configurations.</translation>
    </message>
    <message>
        <source>tq_mail_alert_test</source>
        <translation>Send a test e-mail</translation>
    </message>
    <message>
        <source>tq_mail_alert_use_ssl</source>
        <translation>This server requires a secure connection (SSL/TLS)</translation>
    </message>
    <message>
        <source>tq_mail_auth_need</source>
        <translation>Authentication required</translation>
    </message>
    <message>
        <source>tq_mail_confirm_password</source>
        <translation>Confirm password</translation>
    </message>
    <message>
        <source>tq_mail_email_addr</source>
        <translation>Email addr</translation>
    </message>
    <message>
        <source>tq_mail_fail_to_confirm_password</source>
        <translation>The passwords do not match.</translation>
    </message>
    <message>
        <source>tq_mail_has_no_sys_mail</source>
        <translation>Has no system mail</translation>
    </message>
    <message>
        <source>tq_mail_invalid_email</source>
        <translation>Invalid email</translation>
    </message>
    <message>
        <source>tq_mail_invalid_port</source>
        <translation>Invalid port</translation>
    </message>
    <message>
        <source>tq_mail_invalid_smtp</source>
        <translation>Invalid SMTP</translation>
    </message>
    <message>
        <source>tq_mail_mail_cancel</source>
        <translation>Mail cancel</translation>
    </message>
    <message>
        <source>tq_mail_mail_save</source>
        <translation>Mail save</translation>
    </message>
    <message>
        <source>tq_mail_mailnotify_enable</source>
        <translation>Enable e-mail notifications</translation>
    </message>
    <message>
        <source>tq_mail_no_mail</source>
        <translation>No mail</translation>
    </message>
    <message>
        <source>tq_mail_password</source>
        <translation>Password</translation>
    </message>
    <message>
        <source>tq_mail_primary_email</source>
        <translation>Primary email</translation>
    </message>
    <message>
        <source>tq_mail_secondary_email</source>
        <translation>Secondary email</translation>
    </message>
    <message>
        <source>tq_mail_send_email</source>
        <translation>Send email</translation>
    </message>
    <message>
        <source>tq_mail_smtp_gmail_login</source>
        <translation>Sign in</translation>
    </message>
    <message>
        <source>tq_mail_smtp_gmail_logout</source>
        <translation>Sign out</translation>
    </message>
    <message>
        <source>tq_mail_smtp_need_auth</source>
        <translation>SMTP need authentication</translation>
    </message>
    <message>
        <source>tq_mail_smtp_port</source>
        <translation>SMTP port</translation>
    </message>
    <message>
        <source>tq_mail_smtp_server</source>
        <translation>SMTP server</translation>
    </message>
    <message>
        <source>tq_mail_tq_mail</source>
        <translation>Tarnwatch mail</translation>
    </message>
    <message>
        <source>tq_mail_ssl_need</source>
        <translation>SSL need</translation>
    </message>
    <message>
        <source>tq_mail_sys_mail</source>
        <translation>System mail</translation>
    </message>
    <message>
        <source>tq_mail_test_mail</source>
        <translation>Test mail</translation>
    </message>
    <message>
        <source>tq_mail_username</source>
        <translation>User name</translation>
    </message>
    <message>
        <source>tq_notification_SMS_alert_secondary_phone</source>
        <translation>SMS alert secondary phone</translation>
    </message>
    <message>
        <source>tq_notification_access_denied</source>
        <translation>Access denied</translation>
    </message>
    <message>
        <source>tq_notification_access_granted</source>
        <translation>Access granted</translation>
    </message>
    <message>
        <source>tq_notification_advanced_desc</source>
        <translation>Advanced</translation>
    </message>
    <message>
        <source>tq_notification_alert_mail_verification_failed</source>
        <translation>The verification e-mail could not be sent.</translation>
    </message>
    <message>
        <source>tq_notification_alert_mail_verification_success</source>
        <translation>The verification e-mail was sent.</translation>
    </message>
    <message>
        <source>tq_notification_alert_smtp_need_auth</source>
        <translation>SMTP need authentication</translation>
    </message>
    <message>
        <source>tq_notification_allow_notify</source>
        <translation>Allow Notification</translation>
    </message>
    <message>
        <source>tq_notification_attach_snapshot</source>
        <translation>Attach a snapshot</translation>
    </message>
    <message>
        <source>tq_notification_cam_conn_lost</source>
        <translation>Camera connection lost</translation>
    </message>
    <message>
        <source>tq_notification_cam_conn_resumed</source>
        <translation>Camera connection resumed</translation>
    </message>
    <message>
        <source>tq_notification_camera_default_schedule</source>
        <translation>Camera default schedule</translation>
    </message>
    <message>
        <source>tq_notification_category_all</source>
        <translation>Category all</translation>
    </message>
    <message>
        <source>tq_notification_category_hollex_AHA</source>
        <translation>AHA</translation>
    </message>
    <message>
        <source>tq_notification_category_hollex_HA</source>
        <translation>HA</translation>
    </message>
    <message>
        <source>tq_notification_category_hollex_backup_restore</source>
        <translation>Backup restore</translation>
    </message>
    <message>
        <source>tq_notification_category_hollex_cms</source>
        <translation>CMS</translation>
    </message>
    <message>
        <source>tq_notification_category_hollex_data_protection</source>
        <translation>Data protection</translation>
    </message>
    <message>
        <source>tq_notification_category_hollex_external_storage</source>
        <translation>External storage</translation>
    </message>
    <message>
        <source>tq_notification_category_hollex_power</source>
        <translation>Power</translation>
    </message>
    <message>
        <source>tq_notification_category_hollex_storage</source>
        <translation>Storage</translation>
    </message>
    <message>
        <source>tq_notification_category_hollex_usbcopy</source>
        <translation>Usbcopy</translation>
    </message>
    <message>
        <source>tq_notification_category_system</source>
        <translation>Category system</translation>
    </message>
    <message>
        <source>tq_notification_compact_msg_interval</source>
        <translation>Compact message interval</translation>
    </message>
    <message>
        <source>tq_notification_compact_msg_interval_info</source>
        <translation>Compact message interval information</translation>
    </message>
    <message>
        <source>tq_notification_compact_msg_interval_text</source>
        <translation>Combine notifications of the same category</translation>
    </message>
    <message>
        <source>tq_notification_compact_msg_setting</source>
        <translation>Notification Combination Setting</translation>
    </message>
    <message>
        <source>tq_notification_compact_msg_setting_info</source>
        <translation>Combine notifications of the same category</translation>
    </message>
    <message>
        <source>tq_notification_compact_msg_setting_text</source>
        <translation>Send one message for events of the same kind that happen within</translation>
    </message>
    <message>
        <source>tq_notification_compact_msg_within_interval</source>
        <translation>Compact message within interval</translation>
    </message>
    <message>
        <source>tq_notification_confirm_go_set_page</source>
        <translation>Do you want to go to the settings page?</translation>
    </message>
    <message>
        <source>tq_notification_controller_alarm_logged</source>
        <translation>Controller alarm logged</translation>
    </message>
    <message>
        <source>tq_notification_controller_casing_open</source>
        <translation>Controller casing open</translation>
    </message>
    <message>
        <source>tq_notification_device_added</source>
        <translation>Device added</translation>
    </message>
    <message>
        <source>tq_notification_device_conn_lost</source>
        <translation>Device connection lost</translation>
    </message>
    <message>
        <source>tq_notification_device_conn_resumed</source>
        <translation>Device connection resumed</translation>
    </message>
    <message>
        <source>tq_notification_device_deleted</source>
        <translation>Device deleted</translation>
    </message>
    <message>
        <source>tq_notification_door_alarm_detected</source>
        <translation>Door alarm detected</translation>
    </message>
    <message>
        <source>tq_notification_door_conn_lost</source>
        <translation>Door connection lost</translation>
    </message>
    <message>
        <source>tq_notification_door_conn_resumed</source>
        <translation>Door connection resumed</translation>
    </message>
    <message>
        <source>tq_notification_door_tampering_detected</source>
        <translation>Door tampering detected</translation>
    </message>
    <message>
        <source>tq_notification_doorbell_calling_msg</source>
        <translation>{0}: Someone is calling at the door.</translation>
    </message>
    <message>
        <source>tq_notification_hollex_notification</source>
        <translation>Hollex Notification</translation>
    </message>
    <message>
        <source>tq_notification_hollex_notification_info</source>
        <translation>Hollex notification information</translation>
    </message>
    <message>
        <source>tq_notification_hollex_notification_text</source>
        <translation>Also show notifications on the Hollex desktop</translation>
    </message>
    <message>
        <source>tq_notification_duplicate</source>
        <translation>Duplicate</translation>
    </message>
    <message>
        <source>tq_notification_edit_common_variable</source>
        <translation>Edit common variable</translation>
    </message>
    <message>
        <source>tq_notification_edit_notification</source>
        <translation>Edit notification</translation>
    </message>
    <message>
        <source>tq_notification_edit_notification_schedule</source>
        <translation>Edit notification schedule</translation>
    </message>
    <message>
        <source>tq_notification_email_desc</source>
        <translation>Email</translation>
    </message>
    <message>
        <source>tq_notification_email_msg_interval_enable</source>
        <translation>Send e-mails no more often than</translation>
    </message>
    <message>
        <source>tq_notification_email_notification</source>
        <translation>Email</translation>
    </message>
    <message>
        <source>tq_notification_enable_push_service</source>
        <translation>Enable push service</translation>
    </message>
    <message>
        <source>tq_notification_enable_sync_hollex_tip</source>
        <translation>Enable sync Hollex</translation>
    </message>
    <message>
        <source>tq_notification_event</source>
        <translation>Event</translation>
    </message>
    <message>
        <source>tq_notification_event_notification</source>
        <translation>Event notification</translation>
    </message>
    <message>
        <source>tq_notification_events</source>
        <translation>Events</translation>
    </message>
    <message>
        <source>tq_notification_failed_apply_to_camera</source>
        <translation>Failed apply to camera</translation>
    </message>
    <message>
        <source>tq_notification_failed_apply_to_server</source>
        <translation>Failed apply to server</translation>
    </message>
    <message>
        <source>tq_notification_failed_apply_to_vd</source>
        <translation>Failed apply to Viewdeck</translation>
    </message>
    <message>
        <source>tq_notification_failover_finished</source>
        <translation>Failover finished</translation>
    </message>
    <message>
        <source>tq_notification_failover_recover_start</source>
        <translation>Failover recover start</translation>
    </message>
    <message>
        <source>tq_notification_failover_recover_stop</source>
        <translation>Failover recover stop</translation>
    </message>
    <message>
        <source>tq_notification_failover_start</source>
        <translation>Failover start</translation>
    </message>
    <message>
        <source>tq_notification_fan_failed</source>
        <translation>Fan failed</translation>
    </message>
    <message>
        <source>tq_notification_filter_apply_to_camera</source>
        <translation>Filter apply to camera</translation>
    </message>
    <message>
        <source>tq_notification_filter_apply_to_server</source>
        <translation>Filter apply to server</translation>
    </message>
    <message>
        <source>tq_notification_filter_apply_to_vd</source>
        <translation>Filter apply to Viewdeck</translation>
    </message>
    <message>
        <source>tq_notification_gmail_alert</source>
        <translation>Gmail</translation>
    </message>
    <message>
        <source>tq_notification_google_auth_failed</source>
        <translation>Failed to authenticate with Gmail. Please try logging into your Google account again.</translation>
    </message>
    <message>
        <source>tq_notification_label_mail_server</source>
        <translation>Mail server</translation>
    </message>
    <message>
        <source>tq_notification_label_push_mail_server</source>
        <translation>Label push mail server</translation>
    </message>
    <message>
        <source>tq_notification_label_smtp_mail_server</source>
        <translation>Label SMTP mail server</translation>
    </message>
    <message>
        <source>tq_notification_label_smtp_provider</source>
        <translation>Service provider</translation>
    </message>
    <message>
        <source>tq_notification_mail_recipient</source>
        <translation>Recipient</translation>
    </message>
    <message>
        <source>tq_notification_mail_subject_prefix</source>
        <translation>Subject prefix</translation>
    </message>
    <message>
        <source>tq_notification_mail_test_failed</source>
        <translation>Test mail failed to send. Please check your settings and try again.</translation>
    </message>
    <message>
        <source>tq_notification_mail_test_success</source>
        <translation>The test e-mail was sent.</translation>
    </message>
    <message>
        <source>tq_notification_manage_pair_lumeye</source>
        <translation>Manage paired Lumeye</translation>
    </message>
    <message>
        <source>tq_notification_manage_pair_ferrowin</source>
        <translation>Manage paired Ferrowin</translation>
    </message>
    <message>
        <source>tq_notification_message_edit_desc</source>
        <translation>Message edit</translation>
    </message>
    <message>
        <source>tq_notification_message_edit_hint</source>
        <translation>Message edit</translation>
    </message>
    <message>
        <source>tq_notification_mobile_lumeye_hint</source>
        <translation>Lumeye is the mobile app that receives push notifications of this server. Click to learn more.</translation>
    </message>
    <message>
        <source>tq_notification_mobile_ferrowin_hint</source>
        <translation>Ferrowin is the mobile app that finds this server and receives its push notifications. Click to learn more.</translation>
    </message>
    <message>
        <source>tq_notification_msg_content</source>
        <translation>Content</translation>
    </message>
    <message>
        <source>tq_notification_msg_interval_limit_info</source>
        <translation>Interval limit information</translation>
    </message>
    <message>
        <source>tq_notification_msg_min_interval</source>
        <translation>Minimum interval</translation>
    </message>
    <message>
        <source>tq_notification_msg_no_select_device</source>
        <translation>Please select at least one device.</translation>
    </message>
    <message>
        <source>tq_notification_msg_subject</source>
        <translation>Subject</translation>
    </message>
    <message>
        <source>tq_notification_no_noti_services_selected</source>
        <translation>No notification services selected</translation>
    </message>
    <message>
        <source>tq_notification_note_change_lang</source>
        <translation>Note change language</translation>
    </message>
    <message>
        <source>tq_notification_notification_filter</source>
        <translation>Filter</translation>
    </message>
    <message>
        <source>tq_notification_notification_schedule</source>
        <translation>Schedule</translation>
    </message>
    <message>
        <source>tq_notification_notification_type</source>
        <translation>Type</translation>
    </message>
    <message>
        <source>tq_notification_notification_valid_range_warning</source>
        <translation>Please enter a value in the valid range.</translation>
    </message>
    <message>
        <source>tq_notification_notification_variable</source>
        <translation>Notification Variables</translation>
    </message>
    <message>
        <source>tq_notification_notification_volume_description</source>
        <translation>Volume description</translation>
    </message>
    <message>
        <source>tq_notification_notification_volume_setting</source>
        <translation>Volume setting</translation>
    </message>
    <message>
        <source>tq_notification_notification_volume_value</source>
        <translation>Volume value</translation>
    </message>
    <message>
        <source>tq_notification_overheat</source>
        <translation>Overheat</translation>
    </message>
    <message>
        <source>tq_notification_push_mail_send_verify</source>
        <translation>Send verification mail</translation>
    </message>
    <message>
        <source>tq_notification_push_mail_server_desc</source>
        <translation>Send notifications regarding system status via Ulvomark's email server</translation>
    </message>
    <message>
        <source>tq_notification_push_mail_verify_note</source>
        <translation>A verification e-mail was sent to {0}. Open the link in it to start receiving notifications there.</translation>
    </message>
    <message>
        <source>tq_notification_pushservice_account_limit</source>
        <translation>Push service account limit</translation>
    </message>
    <message>
        <source>tq_notification_pushservice_notification</source>
        <translation>Push Service</translation>
    </message>
    <message>
        <source>tq_notification_rec_server_conn_lost</source>
        <translation>Recording server connection lost</translation>
    </message>
    <message>
        <source>tq_notification_rec_server_conn_resumed</source>
        <translation>Recording server connection resumed</translation>
    </message>
    <message>
        <source>tq_notification_rec_storage_installed</source>
        <translation>Recording storage installed</translation>
    </message>
    <message>
        <source>tq_notification_rec_storage_removed</source>
        <translation>Recording storage removed</translation>
    </message>
    <message>
        <source>tq_notification_recording_link</source>
        <translation>Recording link</translation>
    </message>
    <message>
        <source>tq_notification_remind_use_ferrowin</source>
        <translation>Please use Ferrowin to receive push notifications.</translation>
    </message>
    <message>
        <source>tq_notification_schedule_batch_edit</source>
        <translation>Edit several at once</translation>
    </message>
    <message>
        <source>tq_notification_schedule_cam_apply_to_default</source>
        <translation>Camera apply to default</translation>
    </message>
    <message>
        <source>tq_notification_schedule_cam_apply_to_selected</source>
        <translation>Camera apply to selected</translation>
    </message>
    <message>
        <source>tq_notification_schedule_msg_no_sel_event</source>
        <translation>Please select at least one notification event for the schedule to apply.</translation>
    </message>
    <message>
        <source>tq_notification_schedule_setting</source>
        <translation>Schedule Settings</translation>
    </message>
    <message>
        <source>tq_notification_schedule_slave_hb_apply_to_default</source>
        <translation>Slave Hollebox apply to default</translation>
    </message>
    <message>
        <source>tq_notification_schedule_slave_hb_apply_to_selected</source>
        <translation>Slave Hollebox apply to selected</translation>
    </message>
    <message>
        <source>tq_notification_schedule_vd_apply_to_default</source>
        <translation>Viewdeck apply to default</translation>
    </message>
    <message>
        <source>tq_notification_schedule_vd_apply_to_selected</source>
        <translation>Viewdeck apply to selected</translation>
    </message>
    <message>
        <source>tq_notification_schedule_wizard_schedule</source>
        <translation>Please set up the notification schedule</translation>
    </message>
    <message>
        <source>tq_notification_schedule_wizard_sel_cam</source>
        <translation>Please select cameras for the schedule to apply</translation>
    </message>
    <message>
        <source>tq_notification_schedule_wizard_sel_door</source>
        <translation>Select door controllers to apply the schedule to</translation>
    </message>
    <message>
        <source>tq_notification_schedule_wizard_sel_event</source>
        <translation>Select event types</translation>
    </message>
    <message>
        <source>tq_notification_schedule_wizard_sel_iomodule</source>
        <translation>Select I/O modules to apply the schedule to</translation>
    </message>
    <message>
        <source>tq_notification_schedule_wizard_sel_trans_dev</source>
        <translation>Select transactions devices to apply the schedule to</translation>
    </message>
    <message>
        <source>tq_notification_schedule_wizard_title</source>
        <translation>Schedule Batch Edit Wizard</translation>
    </message>
    <message>
        <source>tq_notification_service</source>
        <translation>Service</translation>
    </message>
    <message>
        <source>tq_notification_show_hollex_notification</source>
        <translation>Show Hollex notifications</translation>
    </message>
    <message>
        <source>tq_notification_sms_desc</source>
        <translation>SMS</translation>
    </message>
    <message>
        <source>tq_notification_sms_notification</source>
        <translation>SMS</translation>
    </message>
    <message>
        <source>tq_notification_smtp_provider_163</source>
        <translation>SMTP provider 163</translation>
    </message>
    <message>
        <source>tq_notification_smtp_provider_custom</source>
        <translation>Custom SMTP server</translation>
    </message>
    <message>
        <source>tq_notification_smtp_provider_gmail</source>
        <translation>Gmail</translation>
    </message>
    <message>
        <source>tq_notification_smtp_provider_outlook</source>
        <translation>Outlook</translation>
    </message>
    <message>
        <source>tq_notification_smtp_provider_qq</source>
        <translation>QQ</translation>
    </message>
    <message>
        <source>tq_notification_smtp_provider_yahoo</source>
        <translation>Yahoo!</translation>
    </message>
    <message>
        <source>tq_notification_smtp_sender_mail</source>
        <translation>Sender e-mail</translation>
    </message>
    <message>
        <source>tq_notification_smtp_sender_mail_tip</source>
        <translation>The address the notification e-mails come from. Some mail servers accept only their own accounts here.</translation>
    </message>
    <message>
        <source>tq_notification_smtp_sender_name</source>
        <translation>Sender name</translation>
    </message>
    <message>
        <source>tq_notification_tip_edit_each_camera</source>
        <translation>Edit each camera</translation>
    </message>
    <message>
        <source>tq_notification_tip_edit_each_iomodule</source>
        <translation>Edit each I/O module</translation>
    </message>
    <message>
        <source>tq_notification_vd_conn_lost</source>
        <translation>Viewdeck connection lost</translation>
    </message>
    <message>
        <source>tq_notification_vd_conn_resumed</source>
        <translation>Viewdeck connection resumed</translation>
    </message>
    <message>
        <source>tq_notification_vd_default_schedule</source>
        <translation>Viewdeck default schedule</translation>
    </message>
    <message>
        <source>tq_privilege_add_del_camera</source>
        <translation>Add / Delete Camera</translation>
    </message>
    <message>
        <source>tq_privilege_add_del_emap</source>
        <translation>Add / Delete E-map</translation>
    </message>
    <message>
        <source>tq_privilege_add_del_iomodule</source>
        <translation>Add / Delete I/O Module</translation>
    </message>
    <message>
        <source>tq_privilege_add_del_iva</source>
        <translation>Add / Delete Video Analytics Settings</translation>
    </message>
    <message>
        <source>tq_privilege_add_del_layout</source>
        <translation>Add / Delete Layout</translation>
    </message>
    <message>
        <source>tq_privilege_add_privilege_wizard_title</source>
        <translation>Add Privilege Profile Wizard</translation>
    </message>
    <message>
        <source>tq_privilege_advanced_privilege</source>
        <translation>Advanced Privileges</translation>
    </message>
    <message>
        <source>tq_privilege_all_cameras</source>
        <translation>All cameras</translation>
    </message>
    <message>
        <source>tq_privilege_all_emaps</source>
        <translation>All e-maps</translation>
    </message>
    <message>
        <source>tq_privilege_all_layouts</source>
        <translation>All layouts</translation>
    </message>
    <message>
        <source>tq_privilege_all_priv_type</source>
        <translation>All Privilege Types</translation>
    </message>
    <message>
        <source>tq_privilege_authorized</source>
        <translation>Authorized</translation>
    </message>
    <message>
        <source>tq_privilege_camera_privilege</source>
        <translation>Camera Privilege</translation>
    </message>
    <message>
        <source>tq_privilege_choose_existing_profile</source>
        <translation>Choose an existing privilege profile</translation>
    </message>
    <message>
        <source>tq_privilege_clear_log</source>
        <translation>Clear log</translation>
    </message>
    <message>
        <source>tq_privilege_create_new_profile</source>
        <translation>Create a new privilege profile</translation>
    </message>
    <message>
        <source>tq_privilege_custom_profile</source>
        <translation>Custom profile</translation>
    </message>
    <message>
        <source>tq_privilege_delete_from_hollex</source>
        <translation>Delete the user(s) below from Hollex</translation>
    </message>
    <message>
        <source>tq_privilege_delete_from_hollex_info</source>
        <translation>You cannot delete the an LDAP/Domain account from Hollex.</translation>
    </message>
    <message>
        <source>tq_privilege_delete_recordings</source>
        <translation>Delete recordings</translation>
    </message>
    <message>
        <source>tq_privilege_delete_snapshots</source>
        <translation>Delete snapshots</translation>
    </message>
    <message>
        <source>tq_privilege_delete_tasks</source>
        <translation>Delete tasks</translation>
    </message>
    <message>
        <source>tq_privilege_disable_user_privilege</source>
        <translation>Delete the user(s) below from Tarnwatch</translation>
    </message>
    <message>
        <source>tq_privilege_door_acknowledge_logs</source>
        <translation>Acknowledge logs</translation>
    </message>
    <message>
        <source>tq_privilege_door_add_del_cardholder_and_access_rule</source>
        <translation>Add / Delete Cardholder and Access Rule</translation>
    </message>
    <message>
        <source>tq_privilege_door_add_del_controller</source>
        <translation>Add / Delete Controller</translation>
    </message>
    <message>
        <source>tq_privilege_door_block_cardholder</source>
        <translation>Block Cardholder</translation>
    </message>
    <message>
        <source>tq_privilege_door_clear_logs</source>
        <translation>Clear logs</translation>
    </message>
    <message>
        <source>tq_privilege_door_edit_cardholder_and_access_rule</source>
        <translation>Edit Cardholder and Access Rule</translation>
    </message>
    <message>
        <source>tq_privilege_door_enable_disable_controller</source>
        <translation>Enable / Disable Controller</translation>
    </message>
    <message>
        <source>tq_privilege_door_import_cardholder</source>
        <translation>Import Cardholder</translation>
    </message>
    <message>
        <source>tq_privilege_door_privilege</source>
        <translation>Door Privilege</translation>
    </message>
    <message>
        <source>tq_privilege_door_save_advanced_settings</source>
        <translation>Save advanced settings</translation>
    </message>
    <message>
        <source>tq_privilege_door_view_controller</source>
        <translation>View the Axis Door Controller application</translation>
    </message>
    <message>
        <source>tq_privilege_download_log</source>
        <translation>Download logs</translation>
    </message>
    <message>
        <source>tq_privilege_download_snapshots</source>
        <translation>Download snapshots</translation>
    </message>
    <message>
        <source>tq_privilege_download_tasks</source>
        <translation>Download tasks</translation>
    </message>
    <message>
        <source>tq_privilege_download_video</source>
        <translation>Download recordings</translation>
    </message>
    <message>
        <source>tq_privilege_edit_iva</source>
        <translation>Edit Video Analytics Settings</translation>
    </message>
    <message>
        <source>tq_privilege_edit_snapshot</source>
        <translation>Edit snapshots</translation>
    </message>
    <message>
        <source>tq_privilege_edit_user</source>
        <translation>Edit user</translation>
    </message>
    <message>
        <source>tq_privilege_edit_user_info</source>
        <translation>Edit User Info</translation>
    </message>
    <message>
        <source>tq_privilege_edit_user_privilege</source>
        <translation>Edit Privilege</translation>
    </message>
    <message>
        <source>tq_privilege_emap_header</source>
        <translation>E-Maps</translation>
    </message>
    <message>
        <source>tq_privilege_emap_privilege</source>
        <translation>E-Map Privilege</translation>
    </message>
    <message>
        <source>tq_privilege_error_apply_occupied</source>
        <translation>Another user with administrative privilege is configuring the setting of this page. Please try again later.</translation>
    </message>
    <message>
        <source>tq_privilege_error_nameused</source>
        <translation>Error nameused</translation>
    </message>
    <message>
        <source>tq_privilege_error_noname</source>
        <translation>Error noname</translation>
    </message>
    <message>
        <source>tq_privilege_exclude_username</source>
        <translation>Exclude name and description of user from password</translation>
    </message>
    <message>
        <source>tq_privilege_export_video</source>
        <translation>Export recordings</translation>
    </message>
    <message>
        <source>tq_privilege_failed_load_user</source>
        <translation>Failed to load the user data.</translation>
    </message>
    <message>
        <source>tq_privilege_generate_all</source>
        <translation>For all categories</translation>
    </message>
    <message>
        <source>tq_privilege_generate_category_report</source>
        <translation>Generate report for this category</translation>
    </message>
    <message>
        <source>tq_privilege_generate_report</source>
        <translation>Generate Report</translation>
    </message>
    <message>
        <source>tq_privilege_generate_this_category</source>
        <translation>For this category</translation>
    </message>
    <message>
        <source>tq_privilege_hide_unauthorized</source>
        <translation>Hide unauthorized</translation>
    </message>
    <message>
        <source>tq_privilege_home_mode_edit</source>
        <translation>Edit Home Mode</translation>
    </message>
    <message>
        <source>tq_privilege_home_mode_mobile_bind</source>
        <translation>Bind geofence devices</translation>
    </message>
    <message>
        <source>tq_privilege_home_mode_switch</source>
        <translation>Manually switch to Home Mode</translation>
    </message>
    <message>
        <source>tq_privilege_included_numeric_char</source>
        <translation>Include numeric characters</translation>
    </message>
    <message>
        <source>tq_privilege_included_special_char</source>
        <translation>Include special characters</translation>
    </message>
    <message>
        <source>tq_privilege_information</source>
        <translation>Information</translation>
    </message>
    <message>
        <source>tq_privilege_iomodule_all</source>
        <translation>All I/O module</translation>
    </message>
    <message>
        <source>tq_privilege_iomodule_no_authorized</source>
        <translation>No authorized I/O modules.</translation>
    </message>
    <message>
        <source>tq_privilege_iomodule_privilege</source>
        <translation>I/O module privilege</translation>
    </message>
    <message>
        <source>tq_privilege_layout</source>
        <translation>Layout</translation>
    </message>
    <message>
        <source>tq_privilege_layout_privilege</source>
        <translation>Layout Privilege</translation>
    </message>
    <message>
        <source>tq_privilege_lens_control</source>
        <translation>Lens Control</translation>
    </message>
    <message>
        <source>tq_privilege_liveview_no_accessible_layout</source>
        <translation>You have no access to any layout in Live View.</translation>
    </message>
    <message>
        <source>tq_privilege_lock_snapshots</source>
        <translation>Lock snapshots</translation>
    </message>
    <message>
        <source>tq_privilege_lock_video</source>
        <translation>Lock recordings</translation>
    </message>
    <message>
        <source>tq_privilege_manual_access</source>
        <translation>Manual access</translation>
    </message>
    <message>
        <source>tq_privilege_manual_lock</source>
        <translation>Manual lock</translation>
    </message>
    <message>
        <source>tq_privilege_manual_unlock</source>
        <translation>Manual unlock</translation>
    </message>
    <message>
        <source>tq_privilege_menu_user_info</source>
        <translation>User Info</translation>
    </message>
    <message>
        <source>tq_privilege_min_length_default</source>
        <translation>{0} is the default username. The minimal password length is {1} characters.</translation>
    </message>
    <message>
        <source>tq_privilege_min_length_enable</source>
        <translation>Minimal password length</translation>
    </message>
    <message>
        <source>tq_privilege_mixed_case</source>
        <translation>Allow mixed case</translation>
    </message>
    <message>
        <source>tq_privilege_mount_video</source>
        <translation>Mount recordings</translation>
    </message>
    <message>
        <source>tq_privilege_no_accessible_layout</source>
        <translation>No accessible layout</translation>
    </message>
    <message>
        <source>tq_privilege_no_authorized_advoper</source>
        <translation>No authorized advanced operations.</translation>
    </message>
    <message>
        <source>tq_privilege_no_authorized_camera</source>
        <translation>No authorized cameras.</translation>
    </message>
    <message>
        <source>tq_privilege_no_authorized_door</source>
        <translation>No authorized doors.</translation>
    </message>
    <message>
        <source>tq_privilege_no_authorized_emap</source>
        <translation>No authorized e-maps.</translation>
    </message>
    <message>
        <source>tq_privilege_no_authorized_layout</source>
        <translation>No authorized layouts.</translation>
    </message>
    <message>
        <source>tq_privilege_no_authorized_server</source>
        <translation>No authorized servers.</translation>
    </message>
    <message>
        <source>tq_privilege_no_authorized_snapshots</source>
        <translation>Insufficient privilege to view snapshots.</translation>
    </message>
    <message>
        <source>tq_privilege_no_camera_found</source>
        <translation>No IP cameras available.</translation>
    </message>
    <message>
        <source>tq_privilege_no_emap_found</source>
        <translation>No e-maps available.</translation>
    </message>
    <message>
        <source>tq_privilege_no_layout_found</source>
        <translation>No layout found</translation>
    </message>
    <message>
        <source>tq_privilege_no_permission_play_video</source>
        <translation>You do not have the privilege to play recordings. Please contact the administrator.</translation>
    </message>
    <message>
        <source>tq_privilege_no_privilege_watch_liveview</source>
        <translation>You do not have the privilege to watch the live view of this camera. Please contact the administrator.</translation>
    </message>
    <message>
        <source>tq_privilege_no_privprofile_found</source>
        <translation>No privilege profile found</translation>
    </message>
    <message>
        <source>tq_privilege_no_such_user</source>
        <translation>The user doesn't exist.</translation>
    </message>
    <message>
        <source>tq_privilege_no_user_chosen</source>
        <translation>No user is selected.</translation>
    </message>
    <message>
        <source>tq_privilege_no_user_description</source>
        <translation>No user description</translation>
    </message>
    <message>
        <source>tq_privilege_num_user</source>
        <translation>Number of Users</translation>
    </message>
    <message>
        <source>tq_privilege_passwd_strength_warn</source>
        <translation>Stronger password is required. </translation>
    </message>
    <message>
        <source>tq_privilege_photo_del_confirm_msg</source>
        <translation>The user's photo will be deleted. Do you want to continue?</translation>
    </message>
    <message>
        <source>tq_privilege_play_archive_video</source>
        <translation>Play archiving recordings</translation>
    </message>
    <message>
        <source>tq_privilege_play_video</source>
        <translation>Play recordings</translation>
    </message>
    <message>
        <source>tq_privilege_preview_remind</source>
        <translation>The preview shows what the user with this profile can see.</translation>
    </message>
    <message>
        <source>tq_privilege_priv_ptz_ctrl</source>
        <translation>Privilege PTZ controller</translation>
    </message>
    <message>
        <source>tq_privilege_priviledge_item_tip</source>
        <translation>Please {0}add{1} users to manage their privilege profiles.</translation>
    </message>
    <message>
        <source>tq_privilege_privilege_account</source>
        <translation>Account</translation>
    </message>
    <message>
        <source>tq_privilege_privilege_all_camera</source>
        <translation>All camera</translation>
    </message>
    <message>
        <source>tq_privilege_privilege_apply_profile</source>
        <translation>Apply profile</translation>
    </message>
    <message>
        <source>tq_privilege_privilege_authorized_cameras</source>
        <translation>Authorized cameras</translation>
    </message>
    <message>
        <source>tq_privilege_privilege_confirm_modify</source>
        <translation>Are you sure you want to modify the privilege settings?</translation>
    </message>
    <message>
        <source>tq_privilege_privilege_manager</source>
        <translation>Manager</translation>
    </message>
    <message>
        <source>tq_privilege_privilege_new_profile</source>
        <translation>New profile</translation>
    </message>
    <message>
        <source>tq_privilege_privilege_no_access</source>
        <translation>No access</translation>
    </message>
    <message>
        <source>tq_privilege_privilege_profile</source>
        <translation>Privilege profile</translation>
    </message>
    <message>
        <source>tq_privilege_privilege_profile_alert_num_limit</source>
        <translation>Number limit</translation>
    </message>
    <message>
        <source>tq_privilege_privilege_profile_all_cameras_managers</source>
        <translation>All cameras managers</translation>
    </message>
    <message>
        <source>tq_privilege_privilege_profile_all_cameras_viewers</source>
        <translation>All cameras viewers</translation>
    </message>
    <message>
        <source>tq_privilege_privilege_profile_all_obj_manager</source>
        <translation>All-Object Manager</translation>
    </message>
    <message>
        <source>tq_privilege_privilege_profile_all_obj_spectator</source>
        <translation>All-Object Spectator</translation>
    </message>
    <message>
        <source>tq_privilege_privilege_profile_apply_new</source>
        <translation>Apply new</translation>
    </message>
    <message>
        <source>tq_privilege_privilege_profile_confirm_delete</source>
        <translation>Are you sure you want to delete the selected profile(s)?</translation>
    </message>
    <message>
        <source>tq_privilege_privilege_profile_content</source>
        <translation>Content</translation>
    </message>
    <message>
        <source>tq_privilege_privilege_profile_description</source>
        <translation>Description</translation>
    </message>
    <message>
        <source>tq_privilege_privilege_profile_header</source>
        <translation>Privilege Profile</translation>
    </message>
    <message>
        <source>tq_privilege_privilege_profile_list_title</source>
        <translation>List</translation>
    </message>
    <message>
        <source>tq_privilege_privilege_profile_management</source>
        <translation>Management</translation>
    </message>
    <message>
        <source>tq_privilege_privilege_profile_name</source>
        <translation>Name</translation>
    </message>
    <message>
        <source>tq_privilege_privilege_status</source>
        <translation>Type</translation>
    </message>
    <message>
        <source>tq_privilege_privilege_type</source>
        <translation>Privilege Type</translation>
    </message>
    <message>
        <source>tq_privilege_privilege_updated_reload</source>
        <translation>Updated reload</translation>
    </message>
    <message>
        <source>tq_privilege_privilege_viewer</source>
        <translation>Spectator</translation>
    </message>
    <message>
        <source>tq_privilege_profile_multi_users_confirm_save</source>
        <translation>Editing this privilege profile might affect other users. Are you sure you want to save this profile?</translation>
    </message>
    <message>
        <source>tq_privilege_profile_selection</source>
        <translation>Profile selection</translation>
    </message>
    <message>
        <source>tq_privilege_select_privilege_profile</source>
        <translation>Select privilege profile</translation>
    </message>
    <message>
        <source>tq_privilege_show_log</source>
        <translation>Show log</translation>
    </message>
    <message>
        <source>tq_privilege_take_snapshot</source>
        <translation>Take snapshots</translation>
    </message>
    <message>
        <source>tq_privilege_take_snapshot_liveview</source>
        <translation>Take snapshots in Live View</translation>
    </message>
    <message>
        <source>tq_privilege_take_snapshot_recording</source>
        <translation>Take snapshots of recordings</translation>
    </message>
    <message>
        <source>tq_privilege_timeline_no_accessible_layout</source>
        <translation>You have no access to any layout in Timeline.</translation>
    </message>
    <message>
        <source>tq_privilege_tooltip_user</source>
        <translation>Tooltip user</translation>
    </message>
    <message>
        <source>tq_privilege_unauthorized</source>
        <translation>Unauthorized</translation>
    </message>
    <message>
        <source>tq_privilege_update_domain</source>
        <translation>Update Domain/LDAP Data</translation>
    </message>
    <message>
        <source>tq_privilege_updating_domain_info</source>
        <translation>Updating domain/LDAP user list. Related operations will be available in a few minutes.</translation>
    </message>
    <message>
        <source>tq_privilege_user_acnt_disabled</source>
        <translation>Disabled</translation>
    </message>
    <message>
        <source>tq_privilege_user_acnt_expired</source>
        <translation>Expired</translation>
    </message>
    <message>
        <source>tq_privilege_user_acnt_expired_date</source>
        <translation>Expires on </translation>
    </message>
    <message>
        <source>tq_privilege_user_acnt_normal</source>
        <translation>Normal</translation>
    </message>
    <message>
        <source>tq_privilege_user_acnt_unknow_status</source>
        <translation>Account unknown status</translation>
    </message>
    <message>
        <source>tq_privilege_user_add_wizard</source>
        <translation>Add User Wizard</translation>
    </message>
    <message>
        <source>tq_privilege_user_cfrmrmv</source>
        <translation>Confirm removal</translation>
    </message>
    <message>
        <source>tq_privilege_user_creation_wizard</source>
        <translation>Creation wizard</translation>
    </message>
    <message>
        <source>tq_privilege_user_delete_confirm</source>
        <translation>I understand the user's home folder will be permanently removed and cannot be recovered.</translation>
    </message>
    <message>
        <source>tq_privilege_user_description</source>
        <translation>Description</translation>
    </message>
    <message>
        <source>tq_privilege_user_info</source>
        <translation>Information</translation>
    </message>
    <message>
        <source>tq_privilege_user_photo</source>
        <translation>Photo</translation>
    </message>
    <message>
        <source>tq_privilege_user_priv_report</source>
        <translation>Privilege report</translation>
    </message>
    <message>
        <source>tq_privilege_user_report_advanced</source>
        <translation>Report advanced</translation>
    </message>
    <message>
        <source>tq_privilege_user_report_camera</source>
        <translation>Report camera</translation>
    </message>
    <message>
        <source>tq_privilege_user_report_emap</source>
        <translation>Report e-map</translation>
    </message>
    <message>
        <source>tq_privilege_user_report_layout</source>
        <translation>Report layout</translation>
    </message>
    <message>
        <source>tq_privilege_user_rm_home_warning</source>
        <translation>Removing the user also removes the user's home folder.</translation>
    </message>
    <message>
        <source>tq_privilege_users_not_exist</source>
        <translation>Users not exist</translation>
    </message>
    <message>
        <source>tq_privilege_view</source>
        <translation>View</translation>
    </message>
    <message>
        <source>tq_privilege_view_snapshots</source>
        <translation>View snapshots</translation>
    </message>
    <message>
        <source>tq_pushservice_error_update_hb_info</source>
        <translation>Error update Hollebox information</translation>
    </message>
    <message>
        <source>tq_pushservice_error_update_msn_account</source>
        <translation>Error update MSN account</translation>
    </message>
    <message>
        <source>tq_pushservice_error_update_skype_account</source>
        <translation>Error update Skype account</translation>
    </message>
    <message>
        <source>tq_pushservice_manage_mobile_device</source>
        <translation>Manage mobile device</translation>
    </message>
    <message>
        <source>tq_pushservice_mobile_lumeye_version</source>
        <translation>Lumeye Version</translation>
    </message>
    <message>
        <source>tq_pushservice_mobile_ferrowin_version</source>
        <translation>Ferrowin Version</translation>
    </message>
    <message>
        <source>tq_pushservice_mobile_model</source>
        <translation>Mobile model</translation>
    </message>
    <message>
        <source>tq_pushservice_mobile_version</source>
        <translation>Firmware Version</translation>
    </message>
    <message>
        <source>tq_pushservice_note_for_add_contact</source>
        <translation>Note for add contact</translation>
    </message>
    <message>
        <source>tq_pushservice_pushserv_test_success</source>
        <translation>The test message was sent.</translation>
    </message>
    <message>
        <source>tq_pushservice_pushservice_account_limit</source>
        <translation>Account limit</translation>
    </message>
    <message>
        <source>tq_pushservice_pushservice_account_num_exceed</source>
        <translation>No more accounts can be added.</translation>
    </message>
    <message>
        <source>tq_pushservice_pushservice_account_the_same</source>
        <translation>Account the same</translation>
    </message>
    <message>
        <source>tq_pushservice_pushservice_desc</source>
        <translation>Description</translation>
    </message>
    <message>
        <source>tq_pushservice_pushservice_mobile</source>
        <translation>Mobile</translation>
    </message>
    <message>
        <source>tq_pushservice_pushservice_mobile_desc</source>
        <translation>Mobile</translation>
    </message>
    <message>
        <source>tq_pushservice_pushservice_mobile_enable</source>
        <translation>Enable mobile device notifications</translation>
    </message>
    <message>
        <source>tq_pushservice_pushservice_mobile_hint</source>
        <translation>Mobile</translation>
    </message>
    <message>
        <source>tq_pushservice_pushservice_mobile_tip</source>
        <translation>Mobile</translation>
    </message>
    <message>
        <source>tq_pushservice_pushservice_msn</source>
        <translation>MSN</translation>
    </message>
    <message>
        <source>tq_pushservice_pushservice_msn_account</source>
        <translation>MSN account</translation>
    </message>
    <message>
        <source>tq_pushservice_pushservice_msn_bot_name</source>
        <translation>MSN bot name</translation>
    </message>
    <message>
        <source>tq_pushservice_pushservice_msn_desc</source>
        <translation>MSN</translation>
    </message>
    <message>
        <source>tq_pushservice_pushservice_msn_enable</source>
        <translation>MSN enable</translation>
    </message>
    <message>
        <source>tq_pushservice_pushservice_skype</source>
        <translation>Skype</translation>
    </message>
    <message>
        <source>tq_pushservice_pushservice_skype_account</source>
        <translation>Skype account</translation>
    </message>
    <message>
        <source>tq_pushservice_pushservice_skype_bot_name</source>
        <translation>Skype bot name</translation>
    </message>
    <message>
        <source>tq_pushservice_pushservice_skype_desc</source>
        <translation>Skype</translation>
    </message>
    <message>
        <source>tq_pushservice_pushservice_skype_enable</source>
        <translation>Skype enable</translation>
    </message>
    <message>
        <source>tq_pushservice_pushservice_tip</source>
        <translation>Push notifications reach the mobile devices paired with this server through the Lumeye app.</translation>
    </message>
    <message>
        <source>tq_pushservice_pushservice_unpair_all_mobile_device</source>
        <translation>Unpair all mobile device</translation>
    </message>
    <message>
        <source>tq_pushservice_pushservice_unpair_device</source>
        <translation>Unpair device</translation>
    </message>
    <message>
        <source>tq_pushservice_send_test_notification</source>
        <translation>Send a test message</translation>
    </message>
    <message>
        <source>tq_reindex_enable_evt_reindex</source>
        <translation>Enable event reindex</translation>
    </message>
    <message>
        <source>tq_reindex_err_evt_moving_task_running</source>
        <translation>Moving of the recordings is in progress. Please wait until it is complete.</translation>
    </message>
    <message>
        <source>tq_reindex_err_same_task_running</source>
        <translation>A re-index task has already been running.</translation>
    </message>
    <message>
        <source>tq_reindex_evt_index</source>
        <translation>Event index</translation>
    </message>
    <message>
        <source>tq_reindex_evt_index_tip</source>
        <translation>Event index</translation>
    </message>
    <message>
        <source>tq_reindex_start</source>
        <translation>Start</translation>
    </message>
    <message>
        <source>tq_reindex_stop</source>
        <translation>Stop</translation>
    </message>
    <message>
        <source>tq_reindex_task_message</source>
        <translation>Task message</translation>
    </message>
    <message>
        <source>tq_reindex_task_stopped_message</source>
        <translation>Task stopped message</translation>
    </message>
    <message>
        <source>tq_sms_api_id</source>
        <translation>API ID</translation>
    </message>
    <message>
        <source>tq_sms_confirm_delete_provider</source>
        <translation>Are you sure you want to delete the selected SMS provider(s)?</translation>
    </message>
    <message>
        <source>tq_sms_enter_nationcode</source>
        <translation>Enter nationcode</translation>
    </message>
    <message>
        <source>tq_sms_has_no_sys_sms</source>
        <translation>Has no system SMS</translation>
    </message>
    <message>
        <source>tq_sms_invalid_url</source>
        <translation>The URL is not valid.</translation>
    </message>
    <message>
        <source>tq_sms_msg_interval</source>
        <translation>Interval</translation>
    </message>
    <message>
        <source>tq_sms_msg_interval_enable</source>
        <translation>Interval enable</translation>
    </message>
    <message>
        <source>tq_sms_primary_phone</source>
        <translation>Primary phone</translation>
    </message>
    <message>
        <source>tq_sms_provider_descript</source>
        <translation>Descript</translation>
    </message>
    <message>
        <source>tq_sms_provider_edit</source>
        <translation>Edit</translation>
    </message>
    <message>
        <source>tq_sms_provider_name</source>
        <translation>Name</translation>
    </message>
    <message>
        <source>tq_sms_provider_new</source>
        <translation>New</translation>
    </message>
    <message>
        <source>tq_sms_provider_param</source>
        <translation>Parameter</translation>
    </message>
    <message>
        <source>tq_sms_provider_param_descript</source>
        <translation>Parameter descript</translation>
    </message>
    <message>
        <source>tq_sms_provider_url</source>
        <translation>URL</translation>
    </message>
    <message>
        <source>tq_sms_provider_url_descript</source>
        <translation>URL descript</translation>
    </message>
    <message>
        <source>tq_sms_provider_url_note</source>
        <translation>URL</translation>
    </message>
    <message>
        <source>tq_sms_secondary_phone</source>
        <translation>Secondary phone</translation>
    </message>
    <message>
        <source>tq_sms_sms_auth</source>
        <translation>SMS authentication</translation>
    </message>
    <message>
        <source>tq_sms_sms_provider</source>
        <translation>SMS provider</translation>
    </message>
    <message>
        <source>tq_sms_sms_test_err</source>
        <translation>SMS test error</translation>
    </message>
    <message>
        <source>tq_sms_sms_test_success</source>
        <translation>SMS test success</translation>
    </message>
    <message>
        <source>tq_sms_smsnotify_enable</source>
        <translation>Smsnotify enable</translation>
    </message>
    <message>
        <source>tq_sms_tq_sms</source>
        <translation>Tarnwatch SMS</translation>
    </message>
    <message>
        <source>tq_sms_sys_sms</source>
        <translation>System SMS</translation>
    </message>
    <message>
        <source>tq_sms_sys_sms_not_enable</source>
        <translation>System SMS not enable</translation>
    </message>
    <message>
        <source>tq_sms_test_sms</source>
        <translation>Test SMS</translation>
    </message>
    <message>
        <source>tq_sms_url_err_duplicated_type</source>
        <translation>URL error duplicated type</translation>
    </message>
    <message>
        <source>tq_sms_url_err_invalid_param</source>
        <translation>URL error invalid parameter</translation>
    </message>
    <message>
        <source>tq_sms_url_err_too_few_param</source>
        <translation>URL error too few parameter</translation>
    </message>
    <message>
        <source>tq_sms_url_err_too_many_param</source>
        <translation>URL error too many parameter</translation>
    </message>
    <message>
        <source>tq_sms_url_param_content</source>
        <translation>URL parameter content</translation>
    </message>
    <message>
        <source>tq_sms_url_param_other</source>
        <translation>URL parameter other</translation>
    </message>
    <message>
        <source>tq_sms_url_param_phone</source>
        <translation>URL parameter phone</translation>
    </message>
    <message>
        <source>sysinfo_status_degraded</source>
        <translation>Degraded</translation>
    </message>
    <message>
        <source>syslog_setting_svr_enable</source>
        <translation>Send logs to a syslog server</translation>
    </message>
    <message>
        <source>system_MTU_value</source>
        <translation>MTU {0}</translation>
    </message>
    <message>
        <source>system_auth_anonymous</source>
        <translation>Anonymous</translation>
    </message>
    <message>
        <source>system_auth_ca_cert</source>
        <translation>CA certificate</translation>
    </message>
    <message>
        <source>system_auth_eap</source>
        <translation>EAP</translation>
    </message>
    <message>
        <source>system_auth_enable</source>
        <translation>Enable</translation>
    </message>
    <message>
        <source>system_auth_import_file</source>
        <translation>Import file</translation>
    </message>
    <message>
        <source>system_auth_note</source>
        <translation>Note</translation>
    </message>
    <message>
        <source>system_auth_phase2</source>
        <translation>Phase 2</translation>
    </message>
    <message>
        <source>system_auth_private_key</source>
        <translation>Private key</translation>
    </message>
    <message>
        <source>system_auth_private_key_passwd</source>
        <translation>Private key password</translation>
    </message>
    <message>
        <source>system_auth_user_cert</source>
        <translation>User certificate</translation>
    </message>
    <message>
        <source>system_basic_information</source>
        <translation>Basic Information</translation>
    </message>
    <message>
        <source>system_cache_management</source>
        <translation>Cache management</translation>
    </message>
    <message>
        <source>system_cannot_change_setting_dhcp</source>
        <translation>Cannot change setting DHCP</translation>
    </message>
    <message>
        <source>system_cannot_disable_main_if</source>
        <translation>Cannot disable main if</translation>
    </message>
    <message>
        <source>system_confirm_disable_write_cache</source>
        <translation>Are you sure you want to disable the write cache?</translation>
    </message>
    <message>
        <source>system_confirm_enable_write_cache</source>
        <translation>Enabling the write cache may lose data at a power failure. Do you want to continue?</translation>
    </message>
    <message>
        <source>system_confirm_restart_tarn</source>
        <translation>Tarnwatch will restart. Do you want to continue?</translation>
    </message>
    <message>
        <source>system_connect_new_ip</source>
        <translation>Applying network settings...</translation>
    </message>
    <message>
        <source>system_cpu1_core</source>
        <translation>CPU 1 cores</translation>
    </message>
    <message>
        <source>system_cpu2_core</source>
        <translation>CPU 2 cores</translation>
    </message>
    <message>
        <source>system_cpu_clock_rate</source>
        <translation>CPU clock rate</translation>
    </message>
    <message>
        <source>system_cpu_cores</source>
        <translation>CPU cores</translation>
    </message>
    <message>
        <source>system_cpu_num</source>
        <translation>CPU number</translation>
    </message>
    <message>
        <source>system_create_bond</source>
        <translation>Create bond</translation>
    </message>
    <message>
        <source>system_date_format_with_year</source>
        <translation>{2}, {0} {1} {3}</translation>
    </message>
    <message>
        <source>system_dcache_config</source>
        <translation>Data cache configuration</translation>
    </message>
    <message>
        <source>system_dcache_desc</source>
        <translation>Data cache</translation>
    </message>
    <message>
        <source>system_dcache_suggest</source>
        <translation>Data cache suggest</translation>
    </message>
    <message>
        <source>system_disk_bad_sector_thr_warn</source>
        <translation>Warning</translation>
    </message>
    <message>
        <source>system_disk_remain_life_thr_warn</source>
        <translation>Warning</translation>
    </message>
    <message>
        <source>system_rb_version</source>
        <translation>Rigbook version</translation>
    </message>
    <message>
        <source>system_edit_network</source>
        <translation>Edit Network</translation>
    </message>
    <message>
        <source>system_enable_vlan</source>
        <translation>Enable VLAN (802.1Q)</translation>
    </message>
    <message>
        <source>system_err_proxy_ipport_empty</source>
        <translation>Error proxy ipport empty</translation>
    </message>
    <message>
        <source>system_error_applying_network_setting</source>
        <translation>Applying network configuration, please wait.</translation>
    </message>
    <message>
        <source>system_error_restore_version</source>
        <translation>Error restore version</translation>
    </message>
    <message>
        <source>system_esata_crashed</source>
        <translation>Crashed</translation>
    </message>
    <message>
        <source>system_esata_device</source>
        <translation>eSATA device</translation>
    </message>
    <message>
        <source>system_eunit</source>
        <translation>Expansion unit</translation>
    </message>
    <message>
        <source>system_externaldevice</source>
        <translation>External Devices</translation>
    </message>
    <message>
        <source>system_full_duplex</source>
        <translation>Full duplex</translation>
    </message>
    <message>
        <source>system_ha_ip</source>
        <translation>HA IP</translation>
    </message>
    <message>
        <source>system_ha_ip_mask</source>
        <translation>HA IP mask</translation>
    </message>
    <message>
        <source>system_ha_network_disable</source>
        <translation>HA network disable</translation>
    </message>
    <message>
        <source>system_ha_network_manual</source>
        <translation>HA network manual</translation>
    </message>
    <message>
        <source>system_half_duplex</source>
        <translation>Half duplex</translation>
    </message>
    <message>
        <source>system_hotkey_reboot_confirm</source>
        <translation>Are you sure you want to restart the system?</translation>
    </message>
    <message>
        <source>system_if_bond</source>
        <translation>Bond</translation>
    </message>
    <message>
        <source>system_if_speed</source>
        <translation>{0} Mbps</translation>
    </message>
    <message>
        <source>system_interface</source>
        <translation>Network Interface</translation>
    </message>
    <message>
        <source>system_ipv6_6in4</source>
        <translation>IPv6 6in4</translation>
    </message>
    <message>
        <source>system_ipv6_6to4</source>
        <translation>IPv6 6to4</translation>
    </message>
    <message>
        <source>system_ipv6_auto</source>
        <translation>IPv6 auto</translation>
    </message>
    <message>
        <source>system_ipv6_dhcp_pd</source>
        <translation>IPv6 DHCP PD</translation>
    </message>
    <message>
        <source>system_ipv6_off</source>
        <translation>IPv6 off</translation>
    </message>
    <message>
        <source>system_ipv6_prefix</source>
        <translation>IPv6 prefix</translation>
    </message>
    <message>
        <source>system_ipv6_prefixleng</source>
        <translation>IPv6 prefixleng</translation>
    </message>
    <message>
        <source>system_ipv6_setup</source>
        <translation>IPv6 setup</translation>
    </message>
    <message>
        <source>system_ipv6_static</source>
        <translation>IPv6 static</translation>
    </message>
    <message>
        <source>system_ipv6_tunnel_warning</source>
        <translation>An IPv6 tunnel may expose the server to the internet.</translation>
    </message>
    <message>
        <source>system_linkaggr_8023ad_error</source>
        <translation>Failed to establish IEEE 802.3ad connection.</translation>
    </message>
    <message>
        <source>system_local_display_version</source>
        <translation>Zuved Ororiza version</translation>
    </message>
    <message>
        <source>system_logout_comfirm</source>
        <translation>You might be logged out after setting time manually. Do you want to continue?</translation>
    </message>
    <message>
        <source>system_mon_1</source>
        <translation>Jan</translation>
    </message>
    <message>
        <source>system_mon_10</source>
        <translation>Oct</translation>
    </message>
    <message>
        <source>system_mon_11</source>
        <translation>Nov</translation>
    </message>
    <message>
        <source>system_mon_12</source>
        <translation>Dec</translation>
    </message>
    <message>
        <source>system_mon_2</source>
        <translation>Feb</translation>
    </message>
    <message>
        <source>system_mon_3</source>
        <translation>Mar</translation>
    </message>
    <message>
        <source>system_mon_4</source>
        <translation>Apr</translation>
    </message>
    <message>
        <source>system_mon_5</source>
        <translation>May</translation>
    </message>
    <message>
        <source>system_mon_6</source>
        <translation>Jun</translation>
    </message>
    <message>
        <source>system_mon_7</source>
        <translation>Jul</translation>
    </message>
    <message>
        <source>system_mon_8</source>
        <translation>Aug</translation>
    </message>
    <message>
        <source>system_mon_9</source>
        <translation>Sep</translation>
    </message>
    <message>
        <source>system_network_interface</source>
        <translation>Network Interface</translation>
    </message>
    <message>
        <source>system_not_allow_vlan_setting</source>
        <translation>Not allow VLAN setting</translation>
    </message>
    <message>
        <source>system_ntp_update_progress</source>
        <translation>{0} is synchronizing with {1}. Please wait.</translation>
    </message>
    <message>
        <source>system_ntp_update_success</source>
        <translation>Successfully synchronized with {0}.</translation>
    </message>
    <message>
        <source>system_ntpdate_enable</source>
        <translation>Synchronize with NTP server</translation>
    </message>
    <message>
        <source>system_ntpdate_server</source>
        <translation>Server address</translation>
    </message>
    <message>
        <source>system_option_in_same_subnet_warn</source>
        <translation>The network interfaces should not be in the same subnet.</translation>
    </message>
    <message>
        <source>system_over_temperature</source>
        <translation>Over temperature</translation>
    </message>
    <message>
        <source>system_power_off</source>
        <translation>Power off</translation>
    </message>
    <message>
        <source>system_power_supply</source>
        <translation>Power supply</translation>
    </message>
    <message>
        <source>system_pppoe_connecting</source>
        <translation>Connecting</translation>
    </message>
    <message>
        <source>system_primary_dns</source>
        <translation>Primary DNS</translation>
    </message>
    <message>
        <source>system_proxy_chk_account</source>
        <translation>Enable proxy authentication</translation>
    </message>
    <message>
        <source>system_proxy_chk_no_proxy</source>
        <translation>No proxy</translation>
    </message>
    <message>
        <source>system_proxy_chk_sys_proxy</source>
        <translation>Auto-detect</translation>
    </message>
    <message>
        <source>system_proxy_server_ip</source>
        <translation>Server IP</translation>
    </message>
    <message>
        <source>system_proxy_tab_name</source>
        <translation>Proxy</translation>
    </message>
    <message>
        <source>system_ramsize</source>
        <translation>Physical memory size</translation>
    </message>
    <message>
        <source>system_reboot_confirm</source>
        <translation>Are you sure you want to restart the system?</translation>
    </message>
    <message>
        <source>system_reboot_msg</source>
        <translation>Reboot</translation>
    </message>
    <message>
        <source>system_reboot_opt</source>
        <translation>Reboot option</translation>
    </message>
    <message>
        <source>system_remote_ipv4_address</source>
        <translation>Remote IPv4 address</translation>
    </message>
    <message>
        <source>system_restart_tarn_soon</source>
        <translation>Restart tarn soon</translation>
    </message>
    <message>
        <source>system_route_gateway</source>
        <translation>Gateway</translation>
    </message>
    <message>
        <source>system_route_gateway_order</source>
        <translation>Service Order</translation>
    </message>
    <message>
        <source>system_route_gateway_warning</source>
        <translation>Please set at least one gateway to avoid disconnection.</translation>
    </message>
    <message>
        <source>system_routerconf_test_conn</source>
        <translation>Routerconf test connection</translation>
    </message>
    <message>
        <source>system_sdcard</source>
        <translation>SD card</translation>
    </message>
    <message>
        <source>system_status_connected</source>
        <translation>Connected</translation>
    </message>
    <message>
        <source>system_status_disconnected</source>
        <translation>Disconnected</translation>
    </message>
    <message>
        <source>system_status_hdd</source>
        <translation>Drive</translation>
    </message>
    <message>
        <source>system_status_hour</source>
        <translation>hour(s)</translation>
    </message>
    <message>
        <source>system_status_ipv6addr</source>
        <translation>IPv6 address</translation>
    </message>
    <message>
        <source>system_status_minute</source>
        <translation>minute(s)</translation>
    </message>
    <message>
        <source>system_status_not_enabled</source>
        <translation>(Not enabled)</translation>
    </message>
    <message>
        <source>system_status_second</source>
        <translation>second(s)</translation>
    </message>
    <message>
        <source>system_status_usb</source>
        <translation>USB device</translation>
    </message>
    <message>
        <source>system_tarn_version</source>
        <translation>Tarnwatch version</translation>
    </message>
    <message>
        <source>system_sys_time</source>
        <translation>System time</translation>
    </message>
    <message>
        <source>system_update_confirm_upgrade</source>
        <translation>Are you sure you want to update now?</translation>
    </message>
    <message>
        <source>system_uptime</source>
        <translation>Uptime</translation>
    </message>
    <message>
        <source>system_usb_audio</source>
        <translation>USB audio device</translation>
    </message>
    <message>
        <source>system_usb_disk</source>
        <translation>USB storage device</translation>
    </message>
    <message>
        <source>system_usb_hub</source>
        <translation>USB hub</translation>
    </message>
    <message>
        <source>system_usb_nodevice</source>
        <translation>No USB devices are plugged in.</translation>
    </message>
    <message>
        <source>system_usb_print</source>
        <translation>USB printer</translation>
    </message>
    <message>
        <source>system_usb_remote</source>
        <translation>USB remote control</translation>
    </message>
    <message>
        <source>system_usb_scard</source>
        <translation>USB card reader</translation>
    </message>
    <message>
        <source>system_usb_ups</source>
        <translation>UPS device</translation>
    </message>
    <message>
        <source>system_usbmodem_set_as_default_gw</source>
        <translation>Set as default gateway</translation>
    </message>
    <message>
        <source>system_use_dhcp</source>
        <translation>Use DHCP</translation>
    </message>
    <message>
        <source>system_use_ha_ip</source>
        <translation>Use HA IP</translation>
    </message>
    <message>
        <source>system_user_pass</source>
        <translation>User pass</translation>
    </message>
    <message>
        <source>system_version_information</source>
        <translation>Version Information</translation>
    </message>
    <message>
        <source>system_vlan_id</source>
        <translation>VLAN ID</translation>
    </message>
    <message>
        <source>system_vlan_notify</source>
        <translation>Important: Make sure your client computer is also tagged to the same VLAN. If your client computer and the Ulvomark product is not within the same VLAN, access to Ulvomark product services using the client computer will not be available until you reset the network settings of your Ulvomark product via the RESET button.</translation>
    </message>
    <message>
        <source>system_volume_disk</source>
        <translation>Drive</translation>
    </message>
    <message>
        <source>system_volume_disk_capacity</source>
        <translation>Size</translation>
    </message>
    <message>
        <source>system_volume_diskfailed</source>
        <translation>Crashed</translation>
    </message>
    <message>
        <source>system_volume_diskfailedsys</source>
        <translation>System Partition Failed</translation>
    </message>
    <message>
        <source>system_volume_disknotuse</source>
        <translation>Not Initialized</translation>
    </message>
    <message>
        <source>system_volume_disknumber</source>
        <translation>No.</translation>
    </message>
    <message>
        <source>system_volume_disksysuse</source>
        <translation>Initialized</translation>
    </message>
    <message>
        <source>system_volume_group</source>
        <translation>Disk Group</translation>
    </message>
    <message>
        <source>system_volume_hot_spare</source>
        <translation>Hot Spare</translation>
    </message>
    <message>
        <source>system_volume_status_repair</source>
        <translation>Repairing</translation>
    </message>
    <message>
        <source>system_volume_totalsize</source>
        <translation>Capacity</translation>
    </message>
    <message>
        <source>system_volume_usedsize</source>
        <translation>Used</translation>
    </message>
    <message>
        <source>system_wcache_failed_due_to_secure_erase</source>
        <translation>Operation failed. Please try again after Secure Erase is completed.</translation>
    </message>
    <message>
        <source>system_weekday_1</source>
        <translation>Mon</translation>
    </message>
    <message>
        <source>system_weekday_2</source>
        <translation>Tue</translation>
    </message>
    <message>
        <source>system_weekday_3</source>
        <translation>Wed</translation>
    </message>
    <message>
        <source>system_weekday_4</source>
        <translation>Thu</translation>
    </message>
    <message>
        <source>system_weekday_5</source>
        <translation>Fri</translation>
    </message>
    <message>
        <source>system_weekday_6</source>
        <translation>Sat</translation>
    </message>
    <message>
        <source>system_weekday_7</source>
        <translation>Sun</translation>
    </message>
    <message>
        <source>system_wimax_no_network</source>
        <translation>Network not found</translation>
    </message>
    <message>
        <source>system_wimax_scanning</source>
        <translation>Scanning</translation>
    </message>
    <message>
        <source>taskqueue_add_file_download_queue</source>
        <translation>Add file download queue</translation>
    </message>
    <message>
        <source>taskqueue_all_message</source>
        <translation>All messages</translation>
    </message>
    <message>
        <source>taskqueue_clear_all</source>
        <translation>Clear all</translation>
    </message>
    <message>
        <source>taskqueue_download_cancel</source>
        <translation>Download cancel</translation>
    </message>
    <message>
        <source>taskqueue_download_cfrm_remove</source>
        <translation>Are you sure you want to remove the selected download(s)?</translation>
    </message>
    <message>
        <source>taskqueue_download_complete</source>
        <translation>Download complete</translation>
    </message>
    <message>
        <source>taskqueue_download_finished</source>
        <translation>Download finished</translation>
    </message>
    <message>
        <source>taskqueue_download_storage_error</source>
        <translation>Unable to download file to the specified path. This may result from insufficient space or permissions.</translation>
    </message>
    <message>
        <source>taskqueue_empty_message</source>
        <translation>No messages</translation>
    </message>
    <message>
        <source>taskqueue_empty_text</source>
        <translation>No messages</translation>
    </message>
    <message>
        <source>taskqueue_multi_files_downloading</source>
        <translation>Multi files downloading</translation>
    </message>
    <message>
        <source>taskqueue_serv_auth_err</source>
        <translation>Server authentication error</translation>
    </message>
    <message>
        <source>taskqueue_serv_disconn</source>
        <translation>Server disconn</translation>
    </message>
    <message>
        <source>taskqueue_serv_occupied</source>
        <translation>Server occupied</translation>
    </message>
    <message>
        <source>taskqueue_serv_unknown</source>
        <translation>Server unknown</translation>
    </message>
    <message>
        <source>taskqueue_status_disconn</source>
        <translation>Status disconn</translation>
    </message>
    <message>
        <source>taskqueue_status_occupied</source>
        <translation>Status occupied</translation>
    </message>
    <message>
        <source>taskqueue_status_unpaired</source>
        <translation>Status unpaired</translation>
    </message>
    <message>
        <source>taskqueue_title</source>
        <translation>Title</translation>
    </message>
    <message>
        <source>timezone_Adelaide</source>
        <translation>Adelaide</translation>
    </message>
    <message>
        <source>timezone_Alaska</source>
        <translation>Alaska</translation>
    </message>
    <message>
        <source>timezone_Almaty</source>
        <translation>Almaty</translation>
    </message>
    <message>
        <source>timezone_Amman</source>
        <translation>Amman</translation>
    </message>
    <message>
        <source>timezone_Amsterdam</source>
        <translation>Amsterdam</translation>
    </message>
    <message>
        <source>timezone_Arizona</source>
        <translation>Arizona</translation>
    </message>
    <message>
        <source>timezone_Athens</source>
        <translation>Athens</translation>
    </message>
    <message>
        <source>timezone_Atlantic</source>
        <translation>Atlantic</translation>
    </message>
    <message>
        <source>timezone_Auckland</source>
        <translation>Auckland</translation>
    </message>
    <message>
        <source>timezone_Azores</source>
        <translation>Azores</translation>
    </message>
    <message>
        <source>timezone_Baghdad</source>
        <translation>Baghdad</translation>
    </message>
    <message>
        <source>timezone_Baku</source>
        <translation>Baku</translation>
    </message>
    <message>
        <source>timezone_Beijing</source>
        <translation>Beijing</translation>
    </message>
    <message>
        <source>timezone_Beirut</source>
        <translation>Beirut</translation>
    </message>
    <message>
        <source>timezone_Belgrade</source>
        <translation>Belgrade</translation>
    </message>
    <message>
        <source>timezone_Bogota</source>
        <translation>Bogota</translation>
    </message>
    <message>
        <source>timezone_Brasilia</source>
        <translation>Brasilia</translation>
    </message>
    <message>
        <source>timezone_Brisbane</source>
        <translation>Brisbane</translation>
    </message>
    <message>
        <source>timezone_Brussels</source>
        <translation>Brussels</translation>
    </message>
    <message>
        <source>timezone_BuenosAires</source>
        <translation>Buenos Aires</translation>
    </message>
    <message>
        <source>timezone_CAT</source>
        <translation>Central Africa</translation>
    </message>
    <message>
        <source>timezone_Calcutta</source>
        <translation>Kolkata</translation>
    </message>
    <message>
        <source>timezone_CapeVerde</source>
        <translation>Cape Verde</translation>
    </message>
    <message>
        <source>timezone_Caracas</source>
        <translation>Caracas</translation>
    </message>
    <message>
        <source>timezone_Casablanc</source>
        <translation>Casablanca</translation>
    </message>
    <message>
        <source>timezone_Central</source>
        <translation>Central</translation>
    </message>
    <message>
        <source>timezone_Chihuahua</source>
        <translation>Chihuahua</translation>
    </message>
    <message>
        <source>timezone_Darwin</source>
        <translation>Darwin</translation>
    </message>
    <message>
        <source>timezone_Dhaka</source>
        <translation>Dhaka</translation>
    </message>
    <message>
        <source>timezone_Dublin</source>
        <translation>Dublin</translation>
    </message>
    <message>
        <source>timezone_EET</source>
        <translation>Eastern Europe</translation>
    </message>
    <message>
        <source>timezone_EastIndiana</source>
        <translation>East Indiana</translation>
    </message>
    <message>
        <source>timezone_Eastern</source>
        <translation>Eastern</translation>
    </message>
    <message>
        <source>timezone_Egypt</source>
        <translation>Egypt</translation>
    </message>
    <message>
        <source>timezone_Ekaterinburg</source>
        <translation>Ekaterinburg</translation>
    </message>
    <message>
        <source>timezone_Fiji</source>
        <translation>Fiji</translation>
    </message>
    <message>
        <source>timezone_Godthab</source>
        <translation>Greenland</translation>
    </message>
    <message>
        <source>timezone_Guam</source>
        <translation>Guam</translation>
    </message>
    <message>
        <source>timezone_Guatemala</source>
        <translation>Guatemala</translation>
    </message>
    <message>
        <source>timezone_Harare</source>
        <translation>Harare</translation>
    </message>
    <message>
        <source>timezone_Hawaii</source>
        <translation>Hawaii</translation>
    </message>
    <message>
        <source>timezone_Helsinki</source>
        <translation>Helsinki</translation>
    </message>
    <message>
        <source>timezone_Irkutsk</source>
        <translation>Irkutsk</translation>
    </message>
    <message>
        <source>timezone_Israel</source>
        <translation>Israel</translation>
    </message>
    <message>
        <source>timezone_Jakarta</source>
        <translation>Jakarta</translation>
    </message>
    <message>
        <source>timezone_Kabul</source>
        <translation>Kabul</translation>
    </message>
    <message>
        <source>timezone_Karachi</source>
        <translation>Karachi</translation>
    </message>
    <message>
        <source>timezone_Katmandu</source>
        <translation>Katmandu</translation>
    </message>
    <message>
        <source>timezone_Krasnoyarsk</source>
        <translation>Krasnoyarsk</translation>
    </message>
    <message>
        <source>timezone_Kuwait</source>
        <translation>Kuwait</translation>
    </message>
    <message>
        <source>timezone_Kwajalein</source>
        <translation>Kwajalein</translation>
    </message>
    <message>
        <source>timezone_La_Paz</source>
        <translation>LA Paz</translation>
    </message>
    <message>
        <source>timezone_Magadan</source>
        <translation>Magadan</translation>
    </message>
    <message>
        <source>timezone_Manaus</source>
        <translation>Manaus</translation>
    </message>
    <message>
        <source>timezone_Melbourne</source>
        <translation>Melbourne</translation>
    </message>
    <message>
        <source>timezone_MexicoCity</source>
        <translation>Mexico City</translation>
    </message>
    <message>
        <source>timezone_Midway</source>
        <translation>Midway</translation>
    </message>
    <message>
        <source>timezone_Minsk</source>
        <translation>Minsk</translation>
    </message>
    <message>
        <source>timezone_Monrovia</source>
        <translation>Monrovia</translation>
    </message>
    <message>
        <source>timezone_Montevideo</source>
        <translation>Montevideo</translation>
    </message>
    <message>
        <source>timezone_Moscow</source>
        <translation>Moscow</translation>
    </message>
    <message>
        <source>timezone_Mountain</source>
        <translation>Mountain</translation>
    </message>
    <message>
        <source>timezone_Muscat</source>
        <translation>Muscat</translation>
    </message>
    <message>
        <source>timezone_Nairobi</source>
        <translation>Nairobi</translation>
    </message>
    <message>
        <source>timezone_Newfoundland</source>
        <translation>Newfoundland</translation>
    </message>
    <message>
        <source>timezone_Noumea</source>
        <translation>Noumea</translation>
    </message>
    <message>
        <source>timezone_Novosibirsk</source>
        <translation>Novosibirsk</translation>
    </message>
    <message>
        <source>timezone_Pacific</source>
        <translation>Pacific</translation>
    </message>
    <message>
        <source>timezone_Perth</source>
        <translation>Perth</translation>
    </message>
    <message>
        <source>timezone_Rangoon</source>
        <translation>Yangon</translation>
    </message>
    <message>
        <source>timezone_Santiago</source>
        <translation>Santiago</translation>
    </message>
    <message>
        <source>timezone_Sarajevo</source>
        <translation>Sarajevo</translation>
    </message>
    <message>
        <source>timezone_Saskatchewan</source>
        <translation>Saskatchewan</translation>
    </message>
    <message>
        <source>timezone_Seoul</source>
        <translation>Seoul</translation>
    </message>
    <message>
        <source>timezone_Singapore</source>
        <translation>Singapore</translation>
    </message>
    <message>
        <source>timezone_South_Georgia</source>
        <translation>South Georgia</translation>
    </message>
    <message>
        <source>timezone_Taipei</source>
        <translation>Taipei</translation>
    </message>
    <message>
        <source>timezone_Tasmania</source>
        <translation>Tasmania</translation>
    </message>
    <message>
        <source>timezone_Tbilisi</source>
        <translation>Tbilisi</translation>
    </message>
    <message>
        <source>timezone_Tehran</source>
        <translation>Tehran</translation>
    </message>
    <message>
        <source>timezone_Tokyo</source>
        <translation>Tokyo</translation>
    </message>
    <message>
        <source>timezone_Ulaanbaatar</source>
        <translation>Ulaanbaatar</translation>
    </message>
    <message>
        <source>timezone_Vladivostok</source>
        <translation>Vladivostok</translation>
    </message>
    <message>
        <source>timezone_WAT</source>
        <translation>West Central Africa</translation>
    </message>
    <message>
        <source>timezone_Windhoek</source>
        <translation>Windhoek</translation>
    </message>
    <message>
        <source>timezone_Yakutsk</source>
        <translation>Yakutsk</translation>
    </message>
    <message>
        <source>timezone_Yerevan</source>
        <translation>Yerevan</translation>
    </message>
    <message>
        <source>transactions_add_trans_device</source>
        <translation>Add Transaction Device Wizard</translation>
    </message>
    <message>
        <source>transactions_arch_kept_log_video_size_gb</source>
        <translation>Limit log and video clip size up to</translation>
    </message>
    <message>
        <source>transactions_arch_video_kept_days</source>
        <translation>Keep corresponding video clips within</translation>
    </message>
    <message>
        <source>transactions_axis_barcode</source>
        <translation>AXIS Barcode Reader</translation>
    </message>
    <message>
        <source>transactions_background_color</source>
        <translation>Background color</translation>
    </message>
    <message>
        <source>transactions_background_transparecy</source>
        <translation>Transparency</translation>
    </message>
    <message>
        <source>transactions_cancel</source>
        <translation>Canceled transaction</translation>
    </message>
    <message>
        <source>transactions_clean_method</source>
        <translation>Clear method</translation>
    </message>
    <message>
        <source>transactions_clean_next_transaction</source>
        <translation>On receiving next transaction</translation>
    </message>
    <message>
        <source>transactions_clean_none</source>
        <translation>None</translation>
    </message>
    <message>
        <source>transactions_clean_receive_instruction</source>
        <translation>On receiving instruction</translation>
    </message>
    <message>
        <source>transactions_collecting_clear</source>
        <translation>Clear All</translation>
    </message>
    <message>
        <source>transactions_collecting_pause</source>
        <translation>Collecting pause</translation>
    </message>
    <message>
        <source>transactions_collecting_start</source>
        <translation>Start Collecting Raw Data</translation>
    </message>
    <message>
        <source>transactions_connect_error</source>
        <translation>Connect error</translation>
    </message>
    <message>
        <source>transactions_connection_type</source>
        <translation>Connection type</translation>
    </message>
    <message>
        <source>transactions_connection_type_TCP</source>
        <translation>TCP</translation>
    </message>
    <message>
        <source>transactions_connection_type_serial</source>
        <translation>Serial Port</translation>
    </message>
    <message>
        <source>transactions_connection_type_webAPI</source>
        <translation>Tarnwatch WebAPI</translation>
    </message>
    <message>
        <source>transactions_data_def</source>
        <translation>Data Definition</translation>
    </message>
    <message>
        <source>transactions_detail</source>
        <translation>Detail</translation>
    </message>
    <message>
        <source>transactions_edit_trans_device</source>
        <translation>Edit transaction device</translation>
    </message>
    <message>
        <source>transactions_encoding_conversion_failed</source>
        <translation>Encoding conversion failed</translation>
    </message>
    <message>
        <source>transactions_event_conf</source>
        <translation>Event configuration</translation>
    </message>
    <message>
        <source>transactions_event_conf_desc</source>
        <translation>Events will be triggered if the raw data matches specified criteria. This event can also be used for Action Rule, Notification, and Live View alerts.</translation>
    </message>
    <message>
        <source>transactions_event_conf_options_regular</source>
        <translation>Regular Expression</translation>
    </message>
    <message>
        <source>transactions_event_conf_options_text</source>
        <translation>Plain text</translation>
    </message>
    <message>
        <source>transactions_flow_control_rtscts</source>
        <translation>RTS/CTS</translation>
    </message>
    <message>
        <source>transactions_flow_control_xonxoff</source>
        <translation>XON/XOFF</translation>
    </message>
    <message>
        <source>transactions_font_color</source>
        <translation>Font color</translation>
    </message>
    <message>
        <source>transactions_font_size</source>
        <translation>Font size</translation>
    </message>
    <message>
        <source>transactions_font_size_large</source>
        <translation>Large</translation>
    </message>
    <message>
        <source>transactions_font_size_medium</source>
        <translation>Medium</translation>
    </message>
    <message>
        <source>transactions_font_size_small</source>
        <translation>Small</translation>
    </message>
    <message>
        <source>transactions_font_style</source>
        <translation>Font style</translation>
    </message>
    <message>
        <source>transactions_font_style_bold</source>
        <translation>Bold</translation>
    </message>
    <message>
        <source>transactions_font_style_normal</source>
        <translation>Normal</translation>
    </message>
    <message>
        <source>transactions_generate_filtered</source>
        <translation>Generate report for filtered items</translation>
    </message>
    <message>
        <source>transactions_generate_filtered_category</source>
        <translation>Generate report for filtered items in this category</translation>
    </message>
    <message>
        <source>transactions_generate_selected</source>
        <translation>Generate report for selected items</translation>
    </message>
    <message>
        <source>transactions_hint_auto_encoding</source>
        <translation>Failed to collect raw data. The encoding settings must match the connected device. Would you like to auto adjust the encoding settings?</translation>
    </message>
    <message>
        <source>transactions_hint_barcode</source>
        <translation>*Enter IP address and port to check connection status. Although these are not mandatory fields, incorrect settings may lead to disconnection and other problems. Please reference the FAQ on Ulvomark website for detail usage of AXIS Barcode.</translation>
    </message>
    <message>
        <source>transactions_hint_collect_setting_change</source>
        <translation>Hint collect setting change</translation>
    </message>
    <message>
        <source>transactions_hint_encoding_failed</source>
        <translation>Failed to collect raw data. Please check if the encoding settings match the connected device.</translation>
    </message>
    <message>
        <source>transactions_hint_not_support_serial</source>
        <translation>*Your Ulvomark NAS does not support serial ports. Only selected NVR models support serial ports.</translation>
    </message>
    <message>
        <source>transactions_hint_rawdata</source>
        <translation>If the raw data is missing or can not be received, please check connection settings in the &quot;Information&quot; page. If the raw data is garbled, please change the encoding method.</translation>
    </message>
    <message>
        <source>transactions_hint_serial</source>
        <translation>1. If your device supports flow control, it is recommended to enable flow control to prevent any data loss.@LTS@br@GTS@2. Please make sure the serial port settings above match the connected device.</translation>
    </message>
    <message>
        <source>transactions_hint_serial_duplicate</source>
        <translation>A transaction device is currently using serial port connection. On each Ulvomark NAS, only one serial port will be available to connect transaction devices.</translation>
    </message>
    <message>
        <source>transactions_hint_textfilter</source>
        <translation>Please set up rules to filter raw data.</translation>
    </message>
    <message>
        <source>transactions_hint_webapi</source>
        <translation>*Enter IP address and port to check connection status. Although these are not mandatory fields, incorrect settings may lead to disconnection and other problems. For more information about how to use Tarnwatch WebAPI, please read Help Articles.</translation>
    </message>
    <message>
        <source>transactions_liveview_osd</source>
        <translation>Live View On-Screen Display</translation>
    </message>
    <message>
        <source>transactions_log_archive_destination</source>
        <translation>Archive destination</translation>
    </message>
    <message>
        <source>transactions_log_archive_setting</source>
        <translation>Log archive setting</translation>
    </message>
    <message>
        <source>transactions_log_desc</source>
        <translation>When exceeding the specified number of days or maximum available space for logs to be kept, logs will be archived to the destination without recordings.</translation>
    </message>
    <message>
        <source>transactions_log_title</source>
        <translation>Log</translation>
    </message>
    <message>
        <source>transactions_match_option</source>
        <translation>Matching Type</translation>
    </message>
    <message>
        <source>transactions_new_transaction</source>
        <translation>New transaction</translation>
    </message>
    <message>
        <source>transactions_no_transaction_device_tip</source>
        <translation>Please {0}add{1} a transaction device(s).</translation>
    </message>
    <message>
        <source>transactions_no_transaction_log_tip</source>
        <translation>No transactions available for viewing.</translation>
    </message>
    <message>
        <source>transactions_notice_trans_still_running</source>
        <translation>Transactions is still running on the recording server(s). Please disable Transactions on all the recording server(s) first.</translation>
    </message>
    <message>
        <source>transactions_omit_text</source>
        <translation>Omit text</translation>
    </message>
    <message>
        <source>transactions_omit_text_hint</source>
        <translation>If any of the strings you would like to omit is defined in Regular Expression, the transaction text will only be displayed on live view after the transaction is completed.</translation>
    </message>
    <message>
        <source>transactions_paired_camera</source>
        <translation>Paired Camera</translation>
    </message>
    <message>
        <source>transactions_paried_cam_same_stream</source>
        <translation>Paired camera same stream</translation>
    </message>
    <message>
        <source>transactions_paritycheck_even</source>
        <translation>Even</translation>
    </message>
    <message>
        <source>transactions_paritycheck_mark</source>
        <translation>Mark</translation>
    </message>
    <message>
        <source>transactions_paritycheck_none</source>
        <translation>None</translation>
    </message>
    <message>
        <source>transactions_paritycheck_odd</source>
        <translation>Odd</translation>
    </message>
    <message>
        <source>transactions_paritycheck_space</source>
        <translation>Space</translation>
    </message>
    <message>
        <source>transactions_pos</source>
        <translation>POS</translation>
    </message>
    <message>
        <source>transactions_position_left</source>
        <translation>Left</translation>
    </message>
    <message>
        <source>transactions_position_right</source>
        <translation>Right</translation>
    </message>
    <message>
        <source>transactions_possible_encoding</source>
        <translation>Possible encoding(s): {0}.</translation>
    </message>
    <message>
        <source>transactions_privilege_add_trans_device</source>
        <translation>Add / Delete transaction device</translation>
    </message>
    <message>
        <source>transactions_privilege_clear_trans</source>
        <translation>Clear transactions</translation>
    </message>
    <message>
        <source>transactions_privilege_download_trans</source>
        <translation>Privilege download transaction</translation>
    </message>
    <message>
        <source>transactions_privilege_edit_archi</source>
        <translation>Edit archive settings</translation>
    </message>
    <message>
        <source>transactions_privilege_edit_trans_device</source>
        <translation>Edit transaction device</translation>
    </message>
    <message>
        <source>transactions_privilege_enable_trans_device</source>
        <translation>Enable / Disable transaction device</translation>
    </message>
    <message>
        <source>transactions_privilege_lock_trans</source>
        <translation>Lock / Unlock transactions</translation>
    </message>
    <message>
        <source>transactions_privilege_view_trans</source>
        <translation>View transactions</translation>
    </message>
    <message>
        <source>transactions_serial_baudrate</source>
        <translation>Baud rate</translation>
    </message>
    <message>
        <source>transactions_serial_databits</source>
        <translation>Data bits</translation>
    </message>
    <message>
        <source>transactions_serial_flowcontrol</source>
        <translation>Flow control</translation>
    </message>
    <message>
        <source>transactions_serial_paritycheck</source>
        <translation>Parity check</translation>
    </message>
    <message>
        <source>transactions_serial_stopbits</source>
        <translation>Stop bits</translation>
    </message>
    <message>
        <source>transactions_start</source>
        <translation>Start of transaction</translation>
    </message>
    <message>
        <source>transactions_stay_time</source>
        <translation>Retain for (seconds)</translation>
    </message>
    <message>
        <source>transactions_stop</source>
        <translation>End of transaction</translation>
    </message>
    <message>
        <source>transactions_tcp_hint</source>
        <translation>*Tarnwatch is the client in the TCP connection. Therefore, the transaction device is required to assume the role of the TCP server.</translation>
    </message>
    <message>
        <source>transactions_text_alignment</source>
        <translation>Alignment</translation>
    </message>
    <message>
        <source>transactions_text_alignment_center</source>
        <translation>Center</translation>
    </message>
    <message>
        <source>transactions_text_alignment_left</source>
        <translation>Left</translation>
    </message>
    <message>
        <source>transactions_text_alignment_right</source>
        <translation>Right</translation>
    </message>
    <message>
        <source>transactions_text_collapse</source>
        <translation>Collapse</translation>
    </message>
    <message>
        <source>transactions_text_expand</source>
        <translation>Expand</translation>
    </message>
    <message>
        <source>transactions_text_filter</source>
        <translation>Text filter</translation>
    </message>
    <message>
        <source>transactions_text_filter_mark_as_breakline</source>
        <translation>Mark as line break</translation>
    </message>
    <message>
        <source>transactions_text_filter_mark_as_ignorance</source>
        <translation>Mark as ignored</translation>
    </message>
    <message>
        <source>transactions_text_filter_mark_as_text</source>
        <translation>Mark as text</translation>
    </message>
    <message>
        <source>transactions_text_filter_replace</source>
        <translation>Replace</translation>
    </message>
    <message>
        <source>transactions_text_filter_search</source>
        <translation>Search</translation>
    </message>
    <message>
        <source>transactions_text_filter_take_regular_cancel</source>
        <translation>Regular Expression used as @LTS@b@GTS@Canceled transaction@LTS@/b@GTS@</translation>
    </message>
    <message>
        <source>transactions_text_filter_take_regular_end</source>
        <translation>Regular Expression used as @LTS@b@GTS@End of transaction@LTS@/b@GTS@</translation>
    </message>
    <message>
        <source>transactions_text_filter_take_regular_start</source>
        <translation>Regular Expression used as @LTS@b@GTS@Start of transaction@LTS@/b@GTS@</translation>
    </message>
    <message>
        <source>transactions_text_filter_take_string_cancel</source>
        <translation>String used as @LTS@b@GTS@Canceled transaction@LTS@/b@GTS@</translation>
    </message>
    <message>
        <source>transactions_text_filter_take_string_end</source>
        <translation>String used as @LTS@b@GTS@End of transaction@LTS@/b@GTS@</translation>
    </message>
    <message>
        <source>transactions_text_filter_take_string_start</source>
        <translation>String used as @LTS@b@GTS@Start of transaction@LTS@/b@GTS@</translation>
    </message>
    <message>
        <source>transactions_text_rawdata</source>
        <translation>Raw data</translation>
    </message>
    <message>
        <source>transactions_text_result</source>
        <translation>Filtered data</translation>
    </message>
    <message>
        <source>transactions_third_party</source>
        <translation>Third-party software</translation>
    </message>
    <message>
        <source>transactions_transaction_settings</source>
        <translation>Transaction Settings</translation>
    </message>
    <message>
        <source>transactions_transactions</source>
        <translation>Transactions</translation>
    </message>
    <message>
        <source>transactions_transactions_canceled</source>
        <translation>Canceled</translation>
    </message>
    <message>
        <source>transactions_transactions_canceled_desc</source>
        <translation>This transaction has been canceled.</translation>
    </message>
    <message>
        <source>transactions_transactions_del_warning</source>
        <translation>Are you sure you want to delete the selected transaction log(s)?</translation>
    </message>
    <message>
        <source>transactions_transactions_detail</source>
        <translation>Transaction Detail</translation>
    </message>
    <message>
        <source>transactions_transactions_device</source>
        <translation>Transaction Device</translation>
    </message>
    <message>
        <source>transactions_transactions_device_all</source>
        <translation>All transaction devices</translation>
    </message>
    <message>
        <source>transactions_transactions_device_del_keep_all</source>
        <translation>Device delete keep all</translation>
    </message>
    <message>
        <source>transactions_transactions_device_del_remove_all</source>
        <translation>Device delete remove all</translation>
    </message>
    <message>
        <source>transactions_transactions_device_del_warning</source>
        <translation>Are you sure you want to delete the selected POS device(s)?</translation>
    </message>
    <message>
        <source>transactions_transactions_disabled_msg</source>
        <translation>Transactions is currently disabled on the selected server, do you want to enable Transactions to continue the setup process?</translation>
    </message>
    <message>
        <source>transactions_transactions_finished</source>
        <translation>Completed</translation>
    </message>
    <message>
        <source>transactions_transactions_history</source>
        <translation>Historical Records</translation>
    </message>
    <message>
        <source>transactions_transactions_incomplete</source>
        <translation>Incomplete</translation>
    </message>
    <message>
        <source>transactions_transactions_incomplete_desc</source>
        <translation>This transaction is incomplete.</translation>
    </message>
    <message>
        <source>transactions_transactions_more</source>
        <translation>More</translation>
    </message>
    <message>
        <source>transactions_transactions_next</source>
        <translation>Next</translation>
    </message>
    <message>
        <source>transactions_transactions_player</source>
        <translation>Transaction Player</translation>
    </message>
    <message>
        <source>transactions_transactions_previous</source>
        <translation>Previous</translation>
    </message>
    <message>
        <source>transactions_transactions_source</source>
        <translation>Transaction source</translation>
    </message>
    <message>
        <source>transactions_transactions_time_end</source>
        <translation>Time end</translation>
    </message>
    <message>
        <source>transactions_transactions_time_start</source>
        <translation>Time start</translation>
    </message>
    <message>
        <source>transactions_transparent_background</source>
        <translation>Transparent background</translation>
    </message>
    <message>
        <source>transactions_trigger_event</source>
        <translation>Triggered Events</translation>
    </message>
    <message>
        <source>transactions_unsupported_encoding</source>
        <translation>This character encoding is not supported.</translation>
    </message>
    <message>
        <source>uicommon_desktop</source>
        <translation>Desktop</translation>
    </message>
    <message>
        <source>uicommon_err_creating_volume</source>
        <translation>Error creating volume</translation>
    </message>
    <message>
        <source>uicommon_err_processing_share_setting</source>
        <translation>Error processing share setting</translation>
    </message>
    <message>
        <source>uicommon_error_demo</source>
        <translation>Error demo</translation>
    </message>
    <message>
        <source>uicommon_error_noprivilege</source>
        <translation>You are not authorized to use this service.</translation>
    </message>
    <message>
        <source>uicommon_error_occupied</source>
        <translation>Error occupied</translation>
    </message>
    <message>
        <source>uicommon_error_relogin</source>
        <translation>Error log in again</translation>
    </message>
    <message>
        <source>uicommon_error_system</source>
        <translation>A system error occurred. Please try again later.</translation>
    </message>
    <message>
        <source>uicommon_error_timeout</source>
        <translation>Error timeout</translation>
    </message>
    <message>
        <source>uicommon_error_unauth</source>
        <translation>Error unauth</translation>
    </message>
    <message>
        <source>uicommon_logout</source>
        <translation>Logout</translation>
    </message>
    <message>
        <source>uicommon_msg_waiting</source>
        <translation>Waiting</translation>
    </message>
    <message>
        <source>uicommon_poweroff_opt</source>
        <translation>Poweroff option</translation>
    </message>
    <message>
        <source>uicommon_reboot_opt</source>
        <translation>Reboot option</translation>
    </message>
    <message>
        <source>uicommon_reboot_warn</source>
        <translation>The system is restarting. Please wait.</translation>
    </message>
    <message>
        <source>uicommon_shutdown_warn</source>
        <translation>The system is shutting down.</translation>
    </message>
    <message>
        <source>uicommon_system_poweroff</source>
        <translation>System poweroff</translation>
    </message>
    <message>
        <source>uicommon_system_reboot</source>
        <translation>System reboot</translation>
    </message>
    <message>
        <source>uicommon_system_reboot_timeout</source>
        <translation>System reboot timeout</translation>
    </message>
    <message>
        <source>uicommon_welcome</source>
        <translation>Welcome</translation>
    </message>
    <message>
        <source>uninstall_wizard_rm_checked</source>
        <translation>Checked</translation>
    </message>
    <message>
        <source>uninstall_wizard_rm_desc</source>
        <translation>Description</translation>
    </message>
    <message>
        <source>uninstall_wizard_rm_keep_recordings_logs</source>
        <translation>Keep recordings logs</translation>
    </message>
    <message>
        <source>uninstall_wizard_rm_keep_system</source>
        <translation>Keep system</translation>
    </message>
    <message>
        <source>uninstall_wizard_rm_title</source>
        <translation>Title</translation>
    </message>
    <message>
        <source>video_analytics_add_node</source>
        <translation>Add node</translation>
    </message>
    <message>
        <source>video_analytics_add_region</source>
        <translation>Add region</translation>
    </message>
    <message>
        <source>video_analytics_add_video_analytics_wizard</source>
        <translation>Add video analytics wizard</translation>
    </message>
    <message>
        <source>video_analytics_application</source>
        <translation>Application</translation>
    </message>
    <message>
        <source>video_analytics_area_setting</source>
        <translation>Area setting</translation>
    </message>
    <message>
        <source>video_analytics_camera</source>
        <translation>Camera</translation>
    </message>
    <message>
        <source>video_analytics_change_direction</source>
        <translation>Change direction</translation>
    </message>
    <message>
        <source>video_analytics_crossing_line</source>
        <translation>Crossing line</translation>
    </message>
    <message>
        <source>video_analytics_daily_statistics</source>
        <translation>Daily statistics</translation>
    </message>
    <message>
        <source>video_analytics_decide_application_info</source>
        <translation>Decide application information</translation>
    </message>
    <message>
        <source>video_analytics_del_node</source>
        <translation>Delete node</translation>
    </message>
    <message>
        <source>video_analytics_del_region</source>
        <translation>Delete region</translation>
    </message>
    <message>
        <source>video_analytics_delete_task_tip</source>
        <translation>Delete task</translation>
    </message>
    <message>
        <source>video_analytics_detection_area</source>
        <translation>Detection area</translation>
    </message>
    <message>
        <source>video_analytics_detection_line</source>
        <translation>Detection line</translation>
    </message>
    <message>
        <source>video_analytics_detection_setting</source>
        <translation>Detection setting</translation>
    </message>
    <message>
        <source>video_analytics_detection_zone</source>
        <translation>Detection zone</translation>
    </message>
    <message>
        <source>video_analytics_edit_video_analytics_task</source>
        <translation>Edit video analytics task</translation>
    </message>
    <message>
        <source>video_analytics_enable_schedule_video_analytics</source>
        <translation>Enable schedule video analytics</translation>
    </message>
    <message>
        <source>video_analytics_enable_video_analytics</source>
        <translation>Enable video analytics</translation>
    </message>
    <message>
        <source>video_analytics_enter_region</source>
        <translation>Enter region</translation>
    </message>
    <message>
        <source>video_analytics_environment_analytics</source>
        <translation>Environment analytics</translation>
    </message>
    <message>
        <source>video_analytics_event_detected</source>
        <translation>Event detected</translation>
    </message>
    <message>
        <source>video_analytics_event_type</source>
        <translation>Event type</translation>
    </message>
    <message>
        <source>video_analytics_export</source>
        <translation>Export</translation>
    </message>
    <message>
        <source>video_analytics_export_bar_chart</source>
        <translation>Export bar chart</translation>
    </message>
    <message>
        <source>video_analytics_export_table</source>
        <translation>Export table</translation>
    </message>
    <message>
        <source>video_analytics_forbidden_direction</source>
        <translation>Forbidden direction</translation>
    </message>
    <message>
        <source>video_analytics_forbidden_direction_a</source>
        <translation>Forbidden direction a</translation>
    </message>
    <message>
        <source>video_analytics_forbidden_direction_b</source>
        <translation>Forbidden direction b</translation>
    </message>
    <message>
        <source>video_analytics_general_tab_desc</source>
        <translation>General tab</translation>
    </message>
    <message>
        <source>video_analytics_heavy_loading</source>
        <translation>Heavy loading</translation>
    </message>
    <message>
        <source>video_analytics_histogram</source>
        <translation>Histogram</translation>
    </message>
    <message>
        <source>video_analytics_history_kept_days</source>
        <translation>History kept days</translation>
    </message>
    <message>
        <source>video_analytics_history_rotation_rule</source>
        <translation>History rotation rule</translation>
    </message>
    <message>
        <source>video_analytics_hourly_statistics</source>
        <translation>Hourly statistics</translation>
    </message>
    <message>
        <source>video_analytics_ignore_sway_object</source>
        <translation>Ignore sway object</translation>
    </message>
    <message>
        <source>video_analytics_indoor_crowded</source>
        <translation>Indoor crowded</translation>
    </message>
    <message>
        <source>video_analytics_information</source>
        <translation>Information</translation>
    </message>
    <message>
        <source>video_analytics_invalid_stream_profile_warning</source>
        <translation>The stream profile is not valid for video analytics.</translation>
    </message>
    <message>
        <source>video_analytics_leave_region</source>
        <translation>Leave region</translation>
    </message>
    <message>
        <source>video_analytics_limit_history_num</source>
        <translation>Limit history number</translation>
    </message>
    <message>
        <source>video_analytics_linechart</source>
        <translation>Linechart</translation>
    </message>
    <message>
        <source>video_analytics_loitering_detection</source>
        <translation>Loitering detection</translation>
    </message>
    <message>
        <source>video_analytics_minimum_object_size</source>
        <translation>Minimum object size</translation>
    </message>
    <message>
        <source>video_analytics_monthly_statistics</source>
        <translation>Monthly statistics</translation>
    </message>
    <message>
        <source>video_analytics_motion_detected</source>
        <translation>Motion detected</translation>
    </message>
    <message>
        <source>video_analytics_no_history_tip</source>
        <translation>No history</translation>
    </message>
    <message>
        <source>video_analytics_no_task_tip</source>
        <translation>No task</translation>
    </message>
    <message>
        <source>video_analytics_non_heavy_loading</source>
        <translation>Non heavy loading</translation>
    </message>
    <message>
        <source>video_analytics_object_counted</source>
        <translation>Object counted</translation>
    </message>
    <message>
        <source>video_analytics_object_counting</source>
        <translation>Object counting</translation>
    </message>
    <message>
        <source>video_analytics_people_counted</source>
        <translation>People counted</translation>
    </message>
    <message>
        <source>video_analytics_people_counting</source>
        <translation>People counting</translation>
    </message>
    <message>
        <source>video_analytics_people_in</source>
        <translation>People in</translation>
    </message>
    <message>
        <source>video_analytics_people_out</source>
        <translation>People out</translation>
    </message>
    <message>
        <source>video_analytics_people_size</source>
        <translation>People size</translation>
    </message>
    <message>
        <source>video_analytics_percent_of_image</source>
        <translation>Percent of image</translation>
    </message>
    <message>
        <source>video_analytics_perf_drop_cause_overspec_iva_stream_warning</source>
        <translation>The video analytics stream exceeds what the server supports; the analytics may slow down.</translation>
    </message>
    <message>
        <source>video_analytics_report</source>
        <translation>Report</translation>
    </message>
    <message>
        <source>video_analytics_report_kept_days</source>
        <translation>Report kept days</translation>
    </message>
    <message>
        <source>video_analytics_report_rotation_rule</source>
        <translation>Report rotation rule</translation>
    </message>
    <message>
        <source>video_analytics_reset_people_count</source>
        <translation>Reset people count</translation>
    </message>
    <message>
        <source>video_analytics_simulate</source>
        <translation>Simulate</translation>
    </message>
    <message>
        <source>video_analytics_stream_profile</source>
        <translation>Stream profile</translation>
    </message>
    <message>
        <source>video_analytics_table</source>
        <translation>Table</translation>
    </message>
    <message>
        <source>video_analytics_trigger_cnt_desc</source>
        <translation>Trigger count</translation>
    </message>
    <message>
        <source>video_analytics_trigger_people_cnt</source>
        <translation>Trigger people count</translation>
    </message>
    <message>
        <source>video_analytics_two_directions</source>
        <translation>Two directions</translation>
    </message>
    <message>
        <source>video_analytics_use_line</source>
        <translation>Use line</translation>
    </message>
    <message>
        <source>video_analytics_use_region</source>
        <translation>Use region</translation>
    </message>
    <message>
        <source>video_analytics_video_analytics</source>
        <translation>Video Analytics</translation>
    </message>
    <message>
        <source>video_analytics_video_analytics_events</source>
        <translation>Video analytics events</translation>
    </message>
    <message>
        <source>video_analytics_weekly_statistics</source>
        <translation>Weekly statistics</translation>
    </message>
    <message>
        <source>video_analytics_zone_detection</source>
        <translation>Zone detection</translation>
    </message>
    <message>
        <source>viewdeck_CPU_temperature</source>
        <translation>Thermal status</translation>
    </message>
    <message>
        <source>viewdeck_add_vd</source>
        <translation>Add Viewdeck Wizard</translation>
    </message>
    <message>
        <source>viewdeck_afterPageText</source>
        <translation>After page text</translation>
    </message>
    <message>
        <source>viewdeck_alert_delete_last_layout</source>
        <translation>You must keep at least one layout.</translation>
    </message>
    <message>
        <source>viewdeck_already_understand</source>
        <translation>Already understand</translation>
    </message>
    <message>
        <source>viewdeck_attention</source>
        <translation>Attention</translation>
    </message>
    <message>
        <source>viewdeck_basic_info</source>
        <translation>Basic information</translation>
    </message>
    <message>
        <source>viewdeck_beforePageText</source>
        <translation>Before page text</translation>
    </message>
    <message>
        <source>viewdeck_beforePageText_</source>
        <translation>Before page text</translation>
    </message>
    <message>
        <source>viewdeck_camera_setting</source>
        <translation>Camera setting</translation>
    </message>
    <message>
        <source>viewdeck_channel_1</source>
        <translation>Channel 1</translation>
    </message>
    <message>
        <source>viewdeck_channel_2</source>
        <translation>Channel 2</translation>
    </message>
    <message>
        <source>viewdeck_channel_3</source>
        <translation>Channel 3</translation>
    </message>
    <message>
        <source>viewdeck_channel_4</source>
        <translation>Channel 4</translation>
    </message>
    <message>
        <source>viewdeck_channel_5</source>
        <translation>Channel 5</translation>
    </message>
    <message>
        <source>viewdeck_channel_6</source>
        <translation>Channel 6</translation>
    </message>
    <message>
        <source>viewdeck_compatible_ver_tip</source>
        <translation>Compatible version</translation>
    </message>
    <message>
        <source>viewdeck_confirm_delete_layout</source>
        <translation>Are you sure you want to delete the selected layout?</translation>
    </message>
    <message>
        <source>viewdeck_confirm_delete_vd</source>
        <translation>Are you sure you want to delete the selected Viewdeck?</translation>
    </message>
    <message>
        <source>viewdeck_confirm_restart_tarn</source>
        <translation>Tarnwatch will restart. Do you want to continue?</translation>
    </message>
    <message>
        <source>viewdeck_conn_err_msg</source>
        <translation>Failed to connect to Viewdeck. Please check the IP address and try again.</translation>
    </message>
    <message>
        <source>viewdeck_current_version</source>
        <translation>Current version</translation>
    </message>
    <message>
        <source>viewdeck_default</source>
        <translation>Default</translation>
    </message>
    <message>
        <source>viewdeck_description</source>
        <translation>Description</translation>
    </message>
    <message>
        <source>viewdeck_detail_info</source>
        <translation>Detail information</translation>
    </message>
    <message>
        <source>viewdeck_device</source>
        <translation>Device</translation>
    </message>
    <message>
        <source>viewdeck_device_info</source>
        <translation>Information</translation>
    </message>
    <message>
        <source>viewdeck_device_name</source>
        <translation>Device name</translation>
    </message>
    <message>
        <source>viewdeck_disable_comment</source>
        <translation>Disable comment</translation>
    </message>
    <message>
        <source>viewdeck_disconnected_step1</source>
        <translation>Disconnected step 1</translation>
    </message>
    <message>
        <source>viewdeck_displaypage</source>
        <translation>Displayed page</translation>
    </message>
    <message>
        <source>viewdeck_do_not_show_again</source>
        <translation>Do not show again</translation>
    </message>
    <message>
        <source>viewdeck_downgrade_tip</source>
        <translation>Downgrade</translation>
    </message>
    <message>
        <source>viewdeck_download_failed</source>
        <translation>Download failed</translation>
    </message>
    <message>
        <source>viewdeck_download_failed_no_dot</source>
        <translation>Download failed no dot</translation>
    </message>
    <message>
        <source>viewdeck_download_warn</source>
        <translation>Do not disconnect the Viewdeck while the file downloads.</translation>
    </message>
    <message>
        <source>viewdeck_edit_liveview</source>
        <translation>Edit Live View</translation>
    </message>
    <message>
        <source>viewdeck_edit_vd</source>
        <translation>Edit Settings</translation>
    </message>
    <message>
        <source>viewdeck_enable_auth</source>
        <translation>Enable authentication</translation>
    </message>
    <message>
        <source>viewdeck_enable_jumbo_frame</source>
        <translation>Enable jumbo frame</translation>
    </message>
    <message>
        <source>viewdeck_enter_auth</source>
        <translation>Enter authentication</translation>
    </message>
    <message>
        <source>viewdeck_enter_device_name</source>
        <translation>Enter device name</translation>
    </message>
    <message>
        <source>viewdeck_error_apply_lock</source>
        <translation>Apply lock</translation>
    </message>
    <message>
        <source>viewdeck_error_autoupdate_cancel_failed</source>
        <translation>Autoupdate cancel failed</translation>
    </message>
    <message>
        <source>viewdeck_error_bad_hollex_version</source>
        <translation>Invalid Hollex version</translation>
    </message>
    <message>
        <source>viewdeck_error_check_new_hollex_err</source>
        <translation>Check new Hollex error</translation>
    </message>
    <message>
        <source>viewdeck_error_dest_no_path</source>
        <translation>Destination no path</translation>
    </message>
    <message>
        <source>viewdeck_error_file_not_exist</source>
        <translation>File not exist</translation>
    </message>
    <message>
        <source>viewdeck_error_filename_pat</source>
        <translation>File name pat</translation>
    </message>
    <message>
        <source>viewdeck_error_fs_ro</source>
        <translation>File system ro</translation>
    </message>
    <message>
        <source>viewdeck_error_model</source>
        <translation>Model</translation>
    </message>
    <message>
        <source>viewdeck_error_occupied</source>
        <translation>Occupied</translation>
    </message>
    <message>
        <source>viewdeck_error_updater_prehook_failed</source>
        <translation>Updater prehook failed</translation>
    </message>
    <message>
        <source>viewdeck_error_verify_patch</source>
        <translation>Verify patch</translation>
    </message>
    <message>
        <source>viewdeck_error_volume_busy_waiting</source>
        <translation>Volume busy waiting</translation>
    </message>
    <message>
        <source>viewdeck_event_downloading</source>
        <translation>Event downloading</translation>
    </message>
    <message>
        <source>viewdeck_expired_date</source>
        <translation>Expired date</translation>
    </message>
    <message>
        <source>viewdeck_extended_screen</source>
        <translation>Extended screen</translation>
    </message>
    <message>
        <source>viewdeck_failed_to_save</source>
        <translation>Failed to save</translation>
    </message>
    <message>
        <source>viewdeck_fan_error</source>
        <translation>Fan error</translation>
    </message>
    <message>
        <source>viewdeck_fan_status</source>
        <translation>Fan status</translation>
    </message>
    <message>
        <source>viewdeck_fieldset_remote</source>
        <translation>Fieldset remote</translation>
    </message>
    <message>
        <source>viewdeck_firmware_instruction</source>
        <translation>Firmware instruction</translation>
    </message>
    <message>
        <source>viewdeck_firmware_not_found</source>
        <translation>Firmware not found</translation>
    </message>
    <message>
        <source>viewdeck_firmware_restart_confirm</source>
        <translation>The Viewdeck will restart to apply the firmware. Do you want to continue?</translation>
    </message>
    <message>
        <source>viewdeck_firmware_upgrade_step1</source>
        <translation>Step 1</translation>
    </message>
    <message>
        <source>viewdeck_firmware_upgrade_step2</source>
        <translation>Step 2</translation>
    </message>
    <message>
        <source>viewdeck_firmware_upgrade_step3</source>
        <translation>Step 3</translation>
    </message>
    <message>
        <source>viewdeck_firmware_upgrade_step4</source>
        <translation>Step 4</translation>
    </message>
    <message>
        <source>viewdeck_firmware_upgrade_step4_browse</source>
        <translation>Step 4 browse</translation>
    </message>
    <message>
        <source>viewdeck_firmware_upgrade_step5</source>
        <translation>Step 5</translation>
    </message>
    <message>
        <source>viewdeck_firmware_version</source>
        <translation>Firmware version</translation>
    </message>
    <message>
        <source>viewdeck_firstpage</source>
        <translation>First page</translation>
    </message>
    <message>
        <source>viewdeck_fix_aspect_ratio</source>
        <translation>Fix aspect ratio</translation>
    </message>
    <message>
        <source>viewdeck_full_screen</source>
        <translation>Full screen</translation>
    </message>
    <message>
        <source>viewdeck_hide_welcome_msg</source>
        <translation>Hide welcome</translation>
    </message>
    <message>
        <source>viewdeck_incompatible</source>
        <translation>Incompatible</translation>
    </message>
    <message>
        <source>viewdeck_incompatible_model</source>
        <translation>This Viewdeck model is not supported.</translation>
    </message>
    <message>
        <source>viewdeck_incompatible_tq_version</source>
        <translation>Incompatible Tarnwatch version</translation>
    </message>
    <message>
        <source>viewdeck_incompatible_version</source>
        <translation>The Viewdeck firmware version installed is incompatible. Please update to the newest version.</translation>
    </message>
    <message>
        <source>viewdeck_interrupt_downloading</source>
        <translation>Interrupt downloading</translation>
    </message>
    <message>
        <source>viewdeck_invalid_device_name</source>
        <translation>Invalid device name</translation>
    </message>
    <message>
        <source>viewdeck_invalid_ip</source>
        <translation>Invalid IP</translation>
    </message>
    <message>
        <source>viewdeck_ip_status</source>
        <translation>IP status</translation>
    </message>
    <message>
        <source>viewdeck_lable_layout</source>
        <translation>Label layout</translation>
    </message>
    <message>
        <source>viewdeck_lang_display</source>
        <translation>Display language</translation>
    </message>
    <message>
        <source>viewdeck_lang_display_title</source>
        <translation>Display Language</translation>
    </message>
    <message>
        <source>viewdeck_lastpage</source>
        <translation>Last page</translation>
    </message>
    <message>
        <source>viewdeck_layout</source>
        <translation>Layout</translation>
    </message>
    <message>
        <source>viewdeck_layout_management</source>
        <translation>Edit Layout</translation>
    </message>
    <message>
        <source>viewdeck_layout_setting_tips</source>
        <translation>Layout setting</translation>
    </message>
    <message>
        <source>viewdeck_link_status</source>
        <translation>Network status</translation>
    </message>
    <message>
        <source>viewdeck_lock_hint</source>
        <translation>Lock</translation>
    </message>
    <message>
        <source>viewdeck_lock_setting</source>
        <translation>Lock setting</translation>
    </message>
    <message>
        <source>viewdeck_lock_status</source>
        <translation>Lock status</translation>
    </message>
    <message>
        <source>viewdeck_lock_vd</source>
        <translation>Lock Viewdeck</translation>
    </message>
    <message>
        <source>viewdeck_log_downloading</source>
        <translation>Log downloading</translation>
    </message>
    <message>
        <source>viewdeck_main_screen</source>
        <translation>Main screen</translation>
    </message>
    <message>
        <source>viewdeck_message</source>
        <translation>Message</translation>
    </message>
    <message>
        <source>viewdeck_min_tq_support_ver</source>
        <translation>Minimum Tarnwatch support version</translation>
    </message>
    <message>
        <source>viewdeck_model_name</source>
        <translation>Model name</translation>
    </message>
    <message>
        <source>viewdeck_msg_waiting</source>
        <translation>Waiting</translation>
    </message>
    <message>
        <source>viewdeck_mtu_value</source>
        <translation>MTU value</translation>
    </message>
    <message>
        <source>viewdeck_multi_event_download</source>
        <translation>Multi event download</translation>
    </message>
    <message>
        <source>viewdeck_network</source>
        <translation>Network</translation>
    </message>
    <message>
        <source>viewdeck_network_setting</source>
        <translation>Network Settings</translation>
    </message>
    <message>
        <source>viewdeck_new_mechanism_tip</source>
        <translation>New mechanism</translation>
    </message>
    <message>
        <source>viewdeck_new_vd</source>
        <translation>New Viewdeck</translation>
    </message>
    <message>
        <source>viewdeck_nextpage</source>
        <translation>Next page</translation>
    </message>
    <message>
        <source>viewdeck_no_vd_found</source>
        <translation>No Viewdecks were found.</translation>
    </message>
    <message>
        <source>viewdeck_no_vd_tip</source>
        <translation>Please {0}add{1} Viewdecks to start using this live-view solution.</translation>
    </message>
    <message>
        <source>viewdeck_ntpdate_server</source>
        <translation>NTP server</translation>
    </message>
    <message>
        <source>viewdeck_operating_time</source>
        <translation>Operating time</translation>
    </message>
    <message>
        <source>viewdeck_operation_prohibited</source>
        <translation>Operation failed. Some of the selected Viewdeck models are not compatible.</translation>
    </message>
    <message>
        <source>viewdeck_overheating_shutdown</source>
        <translation>Overheating shutdown</translation>
    </message>
    <message>
        <source>viewdeck_paired_server</source>
        <translation>Paired server</translation>
    </message>
    <message>
        <source>viewdeck_paired_server_ip</source>
        <translation>Paired server IP</translation>
    </message>
    <message>
        <source>viewdeck_paired_server_title</source>
        <translation>Paired server</translation>
    </message>
    <message>
        <source>viewdeck_poweroff_opt</source>
        <translation>Poweroff option</translation>
    </message>
    <message>
        <source>viewdeck_prevpage</source>
        <translation>Previous page</translation>
    </message>
    <message>
        <source>viewdeck_recommand_ver_msg</source>
        <translation>Recommend version</translation>
    </message>
    <message>
        <source>viewdeck_recommand_ver_tip</source>
        <translation>Recommend version</translation>
    </message>
    <message>
        <source>viewdeck_refresh</source>
        <translation>Refresh</translation>
    </message>
    <message>
        <source>viewdeck_remote_desc</source>
        <translation>Remote</translation>
    </message>
    <message>
        <source>viewdeck_remove_perference_downgrade</source>
        <translation>Remove preference downgrade</translation>
    </message>
    <message>
        <source>viewdeck_remove_vd_tip</source>
        <translation>Remove Viewdeck</translation>
    </message>
    <message>
        <source>viewdeck_revert_in_seconds</source>
        <translation>Revert in seconds</translation>
    </message>
    <message>
        <source>viewdeck_same_as_main_screen</source>
        <translation>Same as main screen</translation>
    </message>
    <message>
        <source>viewdeck_save_snapshot</source>
        <translation>Save snapshot</translation>
    </message>
    <message>
        <source>viewdeck_scan</source>
        <translation>Scan</translation>
    </message>
    <message>
        <source>viewdeck_security_lock</source>
        <translation>Security lock</translation>
    </message>
    <message>
        <source>viewdeck_serial_number</source>
        <translation>Serial number</translation>
    </message>
    <message>
        <source>viewdeck_server_incompatible</source>
        <translation>Server incompatible</translation>
    </message>
    <message>
        <source>viewdeck_server_intr</source>
        <translation>Server intr</translation>
    </message>
    <message>
        <source>viewdeck_server_name</source>
        <translation>Server name</translation>
    </message>
    <message>
        <source>viewdeck_server_name_low</source>
        <translation>Server name low</translation>
    </message>
    <message>
        <source>viewdeck_set_layout_default</source>
        <translation>Set layout default</translation>
    </message>
    <message>
        <source>viewdeck_shutdown_warn</source>
        <translation>The Viewdeck is shutting down.</translation>
    </message>
    <message>
        <source>viewdeck_shutting_down</source>
        <translation>Shutting down</translation>
    </message>
    <message>
        <source>viewdeck_sns_identifier_key</source>
        <translation>SNS identifier key</translation>
    </message>
    <message>
        <source>viewdeck_status_abnormal</source>
        <translation>Abnormal</translation>
    </message>
    <message>
        <source>viewdeck_status_day</source>
        <translation>day(s)</translation>
    </message>
    <message>
        <source>viewdeck_status_normal</source>
        <translation>Status normal</translation>
    </message>
    <message>
        <source>viewdeck_status_time</source>
        <translation>Status time</translation>
    </message>
    <message>
        <source>viewdeck_suggest_upgrade</source>
        <translation>Suggest upgrade</translation>
    </message>
    <message>
        <source>viewdeck_support</source>
        <translation>Support</translation>
    </message>
    <message>
        <source>viewdeck_support_channel_chkbox</source>
        <translation>Support channel chkbox</translation>
    </message>
    <message>
        <source>viewdeck_system_resetting</source>
        <translation>System resetting</translation>
    </message>
    <message>
        <source>viewdeck_system_settings</source>
        <translation>System Settings</translation>
    </message>
    <message>
        <source>viewdeck_tcpip_dhcp</source>
        <translation>Get network configuration automatically (DHCP)</translation>
    </message>
    <message>
        <source>viewdeck_tcpip_gateway</source>
        <translation>Default gateway</translation>
    </message>
    <message>
        <source>viewdeck_tcpip_ipaddr</source>
        <translation>IP address</translation>
    </message>
    <message>
        <source>viewdeck_tcpip_lan</source>
        <translation>LAN</translation>
    </message>
    <message>
        <source>viewdeck_tcpip_manual</source>
        <translation>Use manual configuration</translation>
    </message>
    <message>
        <source>viewdeck_tcpip_mask</source>
        <translation>Subnet mask</translation>
    </message>
    <message>
        <source>viewdeck_temperature</source>
        <translation>Temperature</translation>
    </message>
    <message>
        <source>viewdeck_temperature_high</source>
        <translation>Temperature high</translation>
    </message>
    <message>
        <source>viewdeck_test_vd</source>
        <translation>Test Connection</translation>
    </message>
    <message>
        <source>viewdeck_time_zone</source>
        <translation>Time zone</translation>
    </message>
    <message>
        <source>viewdeck_time_zone_title</source>
        <translation>Time Zone</translation>
    </message>
    <message>
        <source>viewdeck_today</source>
        <translation>Today</translation>
    </message>
    <message>
        <source>viewdeck_unauth_comment</source>
        <translation>Unauth comment</translation>
    </message>
    <message>
        <source>viewdeck_unlock_vd</source>
        <translation>Unlock Viewdeck</translation>
    </message>
    <message>
        <source>viewdeck_unpair_step1</source>
        <translation>Unpair step 1</translation>
    </message>
    <message>
        <source>viewdeck_unsupport_video</source>
        <translation>The video format or resolution of this camera is unsupported.</translation>
    </message>
    <message>
        <source>viewdeck_upgrade_checksum_failed</source>
        <translation>The file's checksum does not match.</translation>
    </message>
    <message>
        <source>viewdeck_upgrade_fail</source>
        <translation>Fail</translation>
    </message>
    <message>
        <source>viewdeck_upgrade_file_failed</source>
        <translation>File failed</translation>
    </message>
    <message>
        <source>viewdeck_upgrade_tq</source>
        <translation>Tarnwatch</translation>
    </message>
    <message>
        <source>viewdeck_upgrade_step1</source>
        <translation>Step 1</translation>
    </message>
    <message>
        <source>viewdeck_upgrade_step2</source>
        <translation>Step 2</translation>
    </message>
    <message>
        <source>viewdeck_upgrade_step3</source>
        <translation>Step 3</translation>
    </message>
    <message>
        <source>viewdeck_upgrade_write_failed</source>
        <translation>Write failed</translation>
    </message>
    <message>
        <source>viewdeck_usb_drive_detected</source>
        <translation>Detected</translation>
    </message>
    <message>
        <source>viewdeck_usb_drive_eject</source>
        <translation>Eject</translation>
    </message>
    <message>
        <source>viewdeck_usb_drive_eject_fail</source>
        <translation>Eject fail</translation>
    </message>
    <message>
        <source>viewdeck_usb_drive_eject_success</source>
        <translation>Eject success</translation>
    </message>
    <message>
        <source>viewdeck_usb_drive_item</source>
        <translation>Item</translation>
    </message>
    <message>
        <source>viewdeck_usb_drive_mount_fail</source>
        <translation>Mount fail</translation>
    </message>
    <message>
        <source>viewdeck_usb_drive_mount_success</source>
        <translation>Mount success</translation>
    </message>
    <message>
        <source>viewdeck_usb_drive_mounted</source>
        <translation>Mounted</translation>
    </message>
    <message>
        <source>viewdeck_usb_drive_removed</source>
        <translation>Removed</translation>
    </message>
    <message>
        <source>viewdeck_usb_drive_title</source>
        <translation>Title</translation>
    </message>
    <message>
        <source>viewdeck_usb_drive_unmount_fail</source>
        <translation>Unmount fail</translation>
    </message>
    <message>
        <source>viewdeck_usb_drive_unmount_success</source>
        <translation>Unmount success</translation>
    </message>
    <message>
        <source>viewdeck_usb_space_not_enough</source>
        <translation>There is not enough space on the USB drive.</translation>
    </message>
    <message>
        <source>viewdeck_usbdisk</source>
        <translation>Usbdisk</translation>
    </message>
    <message>
        <source>viewdeck_vdmini_not_support_tip</source>
        <translation>Viewdeck mini not support</translation>
    </message>
    <message>
        <source>viewdeck_vd_firmware</source>
        <translation>Viewdeck firmware</translation>
    </message>
    <message>
        <source>viewdeck_vd_has_been_added</source>
        <translation>This Viewdeck already exists and cannot be added.</translation>
    </message>
    <message>
        <source>viewdeck_vd_has_been_locked</source>
        <translation>This Viewdeck is locked and cannot be added. Please unlock it first.</translation>
    </message>
    <message>
        <source>viewdeck_vd_incompatible</source>
        <translation>Viewdeck incompatible</translation>
    </message>
    <message>
        <source>viewdeck_vd_locked</source>
        <translation>Locked</translation>
    </message>
    <message>
        <source>viewdeck_vd_locked_message</source>
        <translation>Viewdeck locked message</translation>
    </message>
    <message>
        <source>viewdeck_vd_model</source>
        <translation>Model</translation>
    </message>
    <message>
        <source>viewdeck_vd_pairing</source>
        <translation>Viewdeck pairing</translation>
    </message>
    <message>
        <source>viewdeck_vd_search_result</source>
        <translation>Search Results</translation>
    </message>
    <message>
        <source>viewdeck_vd_status_configuring</source>
        <translation>Configuring</translation>
    </message>
    <message>
        <source>viewdeck_vd_status_locked</source>
        <translation>Viewdeck status locked</translation>
    </message>
    <message>
        <source>viewdeck_vd_status_unpaired</source>
        <translation>Viewdeck status unpaired</translation>
    </message>
    <message>
        <source>viewdeck_vd_unlocked</source>
        <translation>Viewdeck unlocked</translation>
    </message>
    <message>
        <source>viewdeck_vd_unlocked_message</source>
        <translation>Viewdeck unlocked message</translation>
    </message>
    <message>
        <source>viewdeck_vd_unpaired</source>
        <translation>Unpaired</translation>
    </message>
    <message>
        <source>viewdeck_vd_upgrade</source>
        <translation>Viewdeck upgrade</translation>
    </message>
    <message>
        <source>viewdeck_vd_version</source>
        <translation>Version</translation>
    </message>
    <message>
        <source>viewdeck_want_to_keep_settings</source>
        <translation>Want to keep settings</translation>
    </message>
    <message>
        <source>viewdeck_warning_plug_usb</source>
        <translation>Please plug in a USB drive.</translation>
    </message>
    <message>
        <source>viewdeck_welcome_msg</source>
        <translation>Welcome</translation>
    </message>
    <message>
        <source>viewdeck_welcome_msg_after_upgrade</source>
        <translation>Welcome message after upgrade</translation>
    </message>
    <message>
        <source>viewdeck_wizard_compatiibility_note</source>
        <translation>Viewdeck firmware is only compatible with Viewdeck 3.0 or below. Starting from version 4.0, Viewdeck adopts a new login mechanism and will no longer require pairing with Tarnwatch.</translation>
    </message>
    <message>
        <source>vtype_bad_alias</source>
        <translation>Invalid alias</translation>
    </message>
    <message>
        <source>vtype_bad_ddns_noip_alphanumspace</source>
        <translation>Invalid DDNS noip alphanumspace</translation>
    </message>
    <message>
        <source>vtype_bad_ddns_noip_password</source>
        <translation>Invalid DDNS noip password</translation>
    </message>
    <message>
        <source>vtype_bad_domain_name</source>
        <translation>Invalid domain name</translation>
    </message>
    <message>
        <source>vtype_bad_email</source>
        <translation>The e-mail address is not valid.</translation>
    </message>
    <message>
        <source>vtype_bad_field</source>
        <translation>Invalid field</translation>
    </message>
    <message>
        <source>vtype_bad_groupname</source>
        <translation>Invalid group name</translation>
    </message>
    <message>
        <source>vtype_bad_host</source>
        <translation>Invalid host</translation>
    </message>
    <message>
        <source>vtype_bad_hostname</source>
        <translation>Invalid host name</translation>
    </message>
    <message>
        <source>vtype_bad_ip</source>
        <translation>Invalid IP</translation>
    </message>
    <message>
        <source>vtype_bad_iporhostname</source>
        <translation>Invalid IP or host name</translation>
    </message>
    <message>
        <source>vtype_bad_iscsi_lunname</source>
        <translation>Invalid iSCSI lunname</translation>
    </message>
    <message>
        <source>vtype_bad_iscsi_password</source>
        <translation>Invalid iSCSI password</translation>
    </message>
    <message>
        <source>vtype_bad_iscsi_targetiqn</source>
        <translation>Invalid iSCSI targetiqn</translation>
    </message>
    <message>
        <source>vtype_bad_iscsi_targetname</source>
        <translation>Invalid iSCSI targetname</translation>
    </message>
    <message>
        <source>vtype_bad_iscsi_username</source>
        <translation>Invalid iSCSI user name</translation>
    </message>
    <message>
        <source>vtype_bad_mask</source>
        <translation>Invalid mask</translation>
    </message>
    <message>
        <source>vtype_bad_multicast_ip</source>
        <translation>The group address you entered is invalid or has already been used in the settings of another camera.</translation>
    </message>
    <message>
        <source>vtype_bad_networkgroupname</source>
        <translation>Invalid networkgroupname</translation>
    </message>
    <message>
        <source>vtype_bad_number</source>
        <translation>Invalid number</translation>
    </message>
    <message>
        <source>vtype_bad_port</source>
        <translation>Invalid port</translation>
    </message>
    <message>
        <source>vtype_bad_relay_alias_name</source>
        <translation>Invalid relay alias name</translation>
    </message>
    <message>
        <source>vtype_bad_sharename</source>
        <translation>The share name is not valid.</translation>
    </message>
    <message>
        <source>vtype_bad_url</source>
        <translation>Invalid URL</translation>
    </message>
    <message>
        <source>vtype_bad_username</source>
        <translation>Invalid user name</translation>
    </message>
    <message>
        <source>vtype_password_confirm_failed</source>
        <translation>The passwords do not match.</translation>
    </message>
    <message>
        <source>watermark_LANG_CHS</source>
        <translation>简体中文</translation>
    </message>
    <message>
        <source>watermark_LANG_CHT</source>
        <translation>繁體中文</translation>
    </message>
    <message>
        <source>watermark_LANG_CSY</source>
        <translation>Český</translation>
    </message>
    <message>
        <source>watermark_LANG_DAN</source>
        <translation>Dansk</translation>
    </message>
    <message>
        <source>watermark_LANG_DEU</source>
        <translation>Deutsch</translation>
    </message>
    <message>
        <source>watermark_LANG_ENU</source>
        <translation>English</translation>
    </message>
    <message>
        <source>watermark_LANG_ESN</source>
        <translation>Español</translation>
    </message>
    <message>
        <source>watermark_LANG_FRA</source>
        <translation>Français</translation>
    </message>
    <message>
        <source>watermark_LANG_HUN</source>
        <translation>Magyar</translation>
    </message>
    <message>
        <source>watermark_LANG_ITA</source>
        <translation>Italiano</translation>
    </message>
    <message>
        <source>watermark_LANG_JPN</source>
        <translation>日本語</translation>
    </message>
    <message>
        <source>watermark_LANG_KRN</source>
        <translation>한국어</translation>
    </message>
    <message>
        <source>watermark_LANG_NLD</source>
        <translation>Nederlands</translation>
    </message>
    <message>
        <source>watermark_LANG_NOR</source>
        <translation>Norsk</translation>
    </message>
    <message>
        <source>watermark_LANG_PLK</source>
        <translation>Polski</translation>
    </message>
    <message>
        <source>watermark_LANG_PTB</source>
        <translation>Português do Brasil</translation>
    </message>
    <message>
        <source>watermark_LANG_PTG</source>
        <translation>Português Europeu</translation>
    </message>
    <message>
        <source>watermark_LANG_RUS</source>
        <translation>Русский</translation>
    </message>
    <message>
        <source>watermark_LANG_SVE</source>
        <translation>Svenska</translation>
    </message>
    <message>
        <source>watermark_LANG_TRK</source>
        <translation>Türkçe</translation>
    </message>
    <message>
        <source>watermark_LANG_default</source>
        <translation>System default</translation>
    </message>
    <message>
        <source>watermark_about</source>
        <translation>About</translation>
    </message>
    <message>
        <source>watermark_about_content</source>
        <translation>About content</translation>
    </message>
    <message>
        <source>watermark_about_title</source>
        <translation>About</translation>
    </message>
    <message>
        <source>watermark_about_version</source>
        <translation>About version</translation>
    </message>
    <message>
        <source>watermark_header_hbserial</source>
        <translation>Serial number</translation>
    </message>
    <message>
        <source>watermark_header_endtime</source>
        <translation>End time</translation>
    </message>
    <message>
        <source>watermark_header_filename</source>
        <translation>File name</translation>
    </message>
    <message>
        <source>watermark_header_starttime</source>
        <translation>Start time</translation>
    </message>
    <message>
        <source>watermark_header_status</source>
        <translation>Status</translation>
    </message>
    <message>
        <source>watermark_help</source>
        <translation>Help</translation>
    </message>
    <message>
        <source>watermark_main_window_title</source>
        <translation>Watermark Checker</translation>
    </message>
    <message>
        <source>watermark_openfile_select</source>
        <translation>Select files</translation>
    </message>
    <message>
        <source>watermark_openfile_tip</source>
        <translation>Open files</translation>
    </message>
    <message>
        <source>watermark_openfile_title</source>
        <translation>Open Files</translation>
    </message>
    <message>
        <source>watermark_openfolder_tip</source>
        <translation>Open a folder</translation>
    </message>
    <message>
        <source>watermark_openfolder_title</source>
        <translation>Open Folder</translation>
    </message>
    <message>
        <source>watermark_removefile_tip</source>
        <translation>Remove files</translation>
    </message>
    <message>
        <source>watermark_setting</source>
        <translation>Preferences</translation>
    </message>
    <message>
        <source>watermark_status_fail</source>
        <translation>Failed</translation>
    </message>
    <message>
        <source>watermark_status_pass</source>
        <translation>Passed</translation>
    </message>
    <message>
        <source>watermark_status_processing</source>
        <translation>Processing</translation>
    </message>
    <message>
        <source>watermark_statusbar_totalfile</source>
        <translation>Total files: {0}</translation>
    </message>
    <message>
        <source>widget_add_widget</source>
        <translation>Select widgets</translation>
    </message>
    <message>
        <source>widget_cancel_on_top</source>
        <translation>Do not keep on top</translation>
    </message>
    <message>
        <source>widget_dock_leftbottom</source>
        <translation>Bottom left</translation>
    </message>
    <message>
        <source>widget_dock_lefttop</source>
        <translation>Top left</translation>
    </message>
    <message>
        <source>widget_dock_rightbottom</source>
        <translation>Bottom right</translation>
    </message>
    <message>
        <source>widget_dock_righttop</source>
        <translation>Top right</translation>
    </message>
    <message>
        <source>widget_dock_to</source>
        <translation>Dock position</translation>
    </message>
    <message>
        <source>widget_plz_add_widget</source>
        <translation>Click the + button to add widgets</translation>
    </message>
    <message>
        <source>widget_widget_on_top</source>
        <translation>Keep on top</translation>
    </message>
    <message>
        <source>widget_widget_view</source>
        <translation>Widget view</translation>
    </message>
</context>
</TS>
