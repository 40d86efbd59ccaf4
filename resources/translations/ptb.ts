<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="pt_BR">
<context>
    <name>global</name>
    <message>
        <source>action_rule_access_controller</source>
        <translation type="unfinished">Access controller</translation>
    </message>
    <message>
        <source>action_rule_access_denied</source>
        <translation type="unfinished">Access denied</translation>
    </message>
    <message>
        <source>action_rule_access_granted</source>
        <translation type="unfinished">Access granted</translation>
    </message>
    <message>
        <source>action_rule_act_cant_execute</source>
        <translation type="unfinished">The action cannot be executed.</translation>
    </message>
    <message>
        <source>action_rule_act_result_ignored</source>
        <translation type="unfinished">Ignored</translation>
    </message>
    <message>
        <source>action_rule_act_result_interrupted</source>
        <translation type="unfinished">Interrupted</translation>
    </message>
    <message>
        <source>action_rule_action_device</source>
        <translation type="unfinished">Action device</translation>
    </message>
    <message>
        <source>action_rule_action_result</source>
        <translation type="unfinished">Action result</translation>
    </message>
    <message>
        <source>action_rule_action_rule</source>
        <translation type="unfinished">Action Rule</translation>
    </message>
    <message>
        <source>action_rule_action_type</source>
        <translation type="unfinished">Action type</translation>
    </message>
    <message>
        <source>action_rule_action_type_hint</source>
        <translation type="unfinished">Action type</translation>
    </message>
    <message>
        <source>action_rule_add_rule</source>
        <translation type="unfinished">Add rule</translation>
    </message>
    <message>
        <source>action_rule_allow_act</source>
        <translation type="unfinished">Allow action</translation>
    </message>
    <message>
        <source>action_rule_available_time</source>
        <translation type="unfinished">Active</translation>
    </message>
    <message>
        <source>action_rule_cam_act_disable</source>
        <translation type="unfinished">Camera action disable</translation>
    </message>
    <message>
        <source>action_rule_cam_act_enable</source>
        <translation type="unfinished">Camera action enable</translation>
    </message>
    <message>
        <source>action_rule_cam_evt_disabled</source>
        <translation type="unfinished">Camera event disabled</translation>
    </message>
    <message>
        <source>action_rule_cam_evt_enabled</source>
        <translation type="unfinished">Camera event enabled</translation>
    </message>
    <message>
        <source>action_rule_cannot_enable_rule_with_disable_devcie</source>
        <translation type="unfinished">Cannot enable rule with disable device</translation>
    </message>
    <message>
        <source>action_rule_cannot_enable_rule_with_invalid_devcie</source>
        <translation type="unfinished">At least one of the selected rule(s) can not be executed properly. Please check if the status of the corresponding device(s) is abnormal.</translation>
    </message>
    <message>
        <source>action_rule_casing_open</source>
        <translation type="unfinished">Casing open</translation>
    </message>
    <message>
        <source>action_rule_connection_normal</source>
        <translation type="unfinished">Connection normal</translation>
    </message>
    <message>
        <source>action_rule_desc_act_cam_audio_out</source>
        <translation type="unfinished">Audio out</translation>
    </message>
    <message>
        <source>action_rule_desc_act_cam_audio_out_sche</source>
        <translation type="unfinished">Audio out schedule</translation>
    </message>
    <message>
        <source>action_rule_desc_act_cam_auto_pan</source>
        <translation type="unfinished">Auto pan</translation>
    </message>
    <message>
        <source>action_rule_desc_act_cam_auto_pan_sche</source>
        <translation type="unfinished">Auto pan schedule</translation>
    </message>
    <message>
        <source>action_rule_desc_act_cam_digital_out_disable_sche</source>
        <translation type="unfinished">Digital out disable schedule</translation>
    </message>
    <message>
        <source>action_rule_desc_act_cam_digital_out_sche</source>
        <translation type="unfinished">Digital out schedule</translation>
    </message>
    <message>
        <source>action_rule_desc_act_cam_digital_output</source>
        <translation type="unfinished">Digital output</translation>
    </message>
    <message>
        <source>action_rule_desc_act_cam_digital_output_disable</source>
        <translation type="unfinished">Digital output disable</translation>
    </message>
    <message>
        <source>action_rule_desc_act_cam_disabled</source>
        <translation type="unfinished">Disabled</translation>
    </message>
    <message>
        <source>action_rule_desc_act_cam_disabled_sche</source>
        <translation type="unfinished">Disabled schedule</translation>
    </message>
    <message>
        <source>action_rule_desc_act_cam_enable</source>
        <translation type="unfinished">Enable</translation>
    </message>
    <message>
        <source>action_rule_desc_act_cam_enable_sche</source>
        <translation type="unfinished">Enable schedule</translation>
    </message>
    <message>
        <source>action_rule_desc_act_cam_object_tracking</source>
        <translation type="unfinished">Object tracking</translation>
    </message>
    <message>
        <source>action_rule_desc_act_cam_object_tracking_sche</source>
        <translation type="unfinished">Object tracking schedule</translation>
    </message>
    <message>
        <source>action_rule_desc_act_cam_patrol</source>
        <translation type="unfinished">Patrol</translation>
    </message>
    <message>
        <source>action_rule_desc_act_cam_patrol_sche</source>
        <translation type="unfinished">Patrol schedule</translation>
    </message>
    <message>
        <source>action_rule_desc_act_cam_preset</source>
        <translation type="unfinished">Preset</translation>
    </message>
    <message>
        <source>action_rule_desc_act_cam_preset_sche</source>
        <translation type="unfinished">Preset schedule</translation>
    </message>
    <message>
        <source>action_rule_desc_act_cam_record</source>
        <translation type="unfinished">Record</translation>
    </message>
    <message>
        <source>action_rule_desc_act_cam_snapshot</source>
        <translation type="unfinished">Snapshot</translation>
    </message>
    <message>
        <source>action_rule_desc_act_cam_snapshot_sche</source>
        <translation type="unfinished">Snapshot schedule</translation>
    </message>
    <message>
        <source>action_rule_desc_act_cam_stop_record</source>
        <translation type="unfinished">Stop record</translation>
    </message>
    <message>
        <source>action_rule_desc_act_iomodule_digital_out_disable_sche</source>
        <translation type="unfinished">Out disable schedule</translation>
    </message>
    <message>
        <source>action_rule_desc_act_iomodule_digital_out_sche</source>
        <translation type="unfinished">Out schedule</translation>
    </message>
    <message>
        <source>action_rule_desc_act_iomodule_digital_output</source>
        <translation type="unfinished">Output</translation>
    </message>
    <message>
        <source>action_rule_desc_act_iomodule_digital_output_disable</source>
        <translation type="unfinished">Output disable</translation>
    </message>
    <message>
        <source>action_rule_desc_act_tq_audio_out</source>
        <translation type="unfinished">Action Tarnwatch audio out</translation>
    </message>
    <message>
        <source>action_rule_desc_act_tq_audio_out_sche</source>
        <translation type="unfinished">Action Tarnwatch audio out schedule</translation>
    </message>
    <message>
        <source>action_rule_desc_act_tq_enter_home_mode</source>
        <translation type="unfinished">Action Tarnwatch enter home mode</translation>
    </message>
    <message>
        <source>action_rule_desc_act_tq_leave_home_mode</source>
        <translation type="unfinished">Action Tarnwatch leave home mode</translation>
    </message>
    <message>
        <source>action_rule_desc_act_vd_audio_out</source>
        <translation type="unfinished">Action Viewdeck audio out</translation>
    </message>
    <message>
        <source>action_rule_desc_act_vd_audio_out_sche</source>
        <translation type="unfinished">Action Viewdeck audio out schedule</translation>
    </message>
    <message>
        <source>action_rule_desc_and</source>
        <translation type="unfinished">and</translation>
    </message>
    <message>
        <source>action_rule_desc_event_cam_app_with_trig_type</source>
        <translation type="unfinished">App with trigger type</translation>
    </message>
    <message>
        <source>action_rule_desc_event_cam_audio_with_trig_type</source>
        <translation type="unfinished">Audio with trigger type</translation>
    </message>
    <message>
        <source>action_rule_desc_event_cam_di</source>
        <translation type="unfinished">Digital input</translation>
    </message>
    <message>
        <source>action_rule_desc_event_cam_di_inactive</source>
        <translation type="unfinished">Digital input inactive</translation>
    </message>
    <message>
        <source>action_rule_desc_event_cam_di_inactive_with_trig_type</source>
        <translation type="unfinished">Digital input inactive with trigger type</translation>
    </message>
    <message>
        <source>action_rule_desc_event_cam_di_with_trig_type</source>
        <translation type="unfinished">Digital input with trigger type</translation>
    </message>
    <message>
        <source>action_rule_desc_event_cam_disabled</source>
        <translation type="unfinished">Disabled</translation>
    </message>
    <message>
        <source>action_rule_desc_event_cam_disabled_with_trig_type</source>
        <translation type="unfinished">Disabled with trigger type</translation>
    </message>
    <message>
        <source>action_rule_desc_event_cam_enabled</source>
        <translation type="unfinished">Enabled</translation>
    </message>
    <message>
        <source>action_rule_desc_event_cam_enabled_with_trig_type</source>
        <translation type="unfinished">Enabled with trigger type</translation>
    </message>
    <message>
        <source>action_rule_desc_event_cam_iva_event_detected</source>
        <translation type="unfinished">Video analytics event detected</translation>
    </message>
    <message>
        <source>action_rule_desc_event_cam_la_evt_with_trig_type</source>
        <translation type="unfinished">LA event with trigger type</translation>
    </message>
    <message>
        <source>action_rule_desc_event_cam_lost</source>
        <translation type="unfinished">Lost</translation>
    </message>
    <message>
        <source>action_rule_desc_event_cam_lost_with_trig_type</source>
        <translation type="unfinished">Lost with trigger type</translation>
    </message>
    <message>
        <source>action_rule_desc_event_cam_md</source>
        <translation type="unfinished">Motion detection</translation>
    </message>
    <message>
        <source>action_rule_desc_event_cam_md_with_trig_type</source>
        <translation type="unfinished">Motion detection with trigger type</translation>
    </message>
    <message>
        <source>action_rule_desc_event_cam_pir_with_trig_type</source>
        <translation type="unfinished">PIR with trigger type</translation>
    </message>
    <message>
        <source>action_rule_desc_event_cam_resumed</source>
        <translation type="unfinished">Resumed</translation>
    </message>
    <message>
        <source>action_rule_desc_event_cam_resumed_with_trig_type</source>
        <translation type="unfinished">Resumed with trigger type</translation>
    </message>
    <message>
        <source>action_rule_desc_event_cam_tampering_with_trig_type</source>
        <translation type="unfinished">Tampering with trigger type</translation>
    </message>
    <message>
        <source>action_rule_desc_event_controller_alarm_with_trig_type</source>
        <translation type="unfinished">Controller alarm with trigger type</translation>
    </message>
    <message>
        <source>action_rule_desc_event_controller_casing_open_with_trig_type</source>
        <translation type="unfinished">Controller casing open with trigger type</translation>
    </message>
    <message>
        <source>action_rule_desc_event_door_access_deny_with_trig_type</source>
        <translation type="unfinished">Door access deny with trigger type</translation>
    </message>
    <message>
        <source>action_rule_desc_event_door_access_grant_with_trig_type</source>
        <translation type="unfinished">Door access grant with trigger type</translation>
    </message>
    <message>
        <source>action_rule_desc_event_door_alarm_with_trig_type</source>
        <translation type="unfinished">Door alarm with trigger type</translation>
    </message>
    <message>
        <source>action_rule_desc_event_door_tampering_with_trig_type</source>
        <translation type="unfinished">Door tampering with trigger type</translation>
    </message>
    <message>
        <source>action_rule_desc_event_external</source>
        <translation type="unfinished">External</translation>
    </message>
    <message>
        <source>action_rule_desc_event_external_with_trig_type</source>
        <translation type="unfinished">External with trigger type</translation>
    </message>
    <message>
        <source>action_rule_desc_event_intercom_event_detected</source>
        <translation type="unfinished">Intercom event detected</translation>
    </message>
    <message>
        <source>action_rule_desc_event_iomodule_di</source>
        <translation type="unfinished">I/O module digital input</translation>
    </message>
    <message>
        <source>action_rule_desc_event_iomodule_di_inactive</source>
        <translation type="unfinished">I/O module digital input inactive</translation>
    </message>
    <message>
        <source>action_rule_desc_event_iomodule_di_inactive_with_trig_type</source>
        <translation type="unfinished">I/O module digital input inactive with trigger type</translation>
    </message>
    <message>
        <source>action_rule_desc_event_iomodule_di_with_trig_type</source>
        <translation type="unfinished">I/O module digital input with trigger type</translation>
    </message>
    <message>
        <source>action_rule_desc_event_iomodule_lost</source>
        <translation type="unfinished">I/O module connection lost</translation>
    </message>
    <message>
        <source>action_rule_desc_event_iomodule_lost_with_trig_type</source>
        <translation type="unfinished">I/O module lost with trigger type</translation>
    </message>
    <message>
        <source>action_rule_desc_event_iomodule_resumed</source>
        <translation type="unfinished">I/O module resumed</translation>
    </message>
    <message>
        <source>action_rule_desc_event_iomodule_resumed_with_trig_type</source>
        <translation type="unfinished">I/O module resumed with trigger type</translation>
    </message>
    <message>
        <source>action_rule_desc_event_pos_new_transaction</source>
        <translation type="unfinished">POS new transaction</translation>
    </message>
    <message>
        <source>action_rule_desc_event_pos_user_defined</source>
        <translation type="unfinished">POS user defined</translation>
    </message>
    <message>
        <source>action_rule_desc_evt_cam_app</source>
        <translation type="unfinished">Camera app</translation>
    </message>
    <message>
        <source>action_rule_desc_evt_cam_audio</source>
        <translation type="unfinished">Camera audio</translation>
    </message>
    <message>
        <source>action_rule_desc_evt_cam_la_evt</source>
        <translation type="unfinished">Camera LA event</translation>
    </message>
    <message>
        <source>action_rule_desc_evt_cam_pir</source>
        <translation type="unfinished">Camera PIR</translation>
    </message>
    <message>
        <source>action_rule_desc_evt_cam_tampering</source>
        <translation type="unfinished">Camera tampering</translation>
    </message>
    <message>
        <source>action_rule_desc_evt_controller_alarm</source>
        <translation type="unfinished">Controller alarm</translation>
    </message>
    <message>
        <source>action_rule_desc_evt_controller_casing_open</source>
        <translation type="unfinished">Controller casing open</translation>
    </message>
    <message>
        <source>action_rule_desc_evt_door_access_deny</source>
        <translation type="unfinished">Door access deny</translation>
    </message>
    <message>
        <source>action_rule_desc_evt_door_access_grant</source>
        <translation type="unfinished">Door access grant</translation>
    </message>
    <message>
        <source>action_rule_desc_evt_door_alarm</source>
        <translation type="unfinished">Door alarm</translation>
    </message>
    <message>
        <source>action_rule_desc_evt_door_tampering</source>
        <translation type="unfinished">Door tampering</translation>
    </message>
    <message>
        <source>action_rule_desc_evt_idpoint_tampering</source>
        <translation type="unfinished">Identification point tampering</translation>
    </message>
    <message>
        <source>action_rule_desc_ext_action</source>
        <translation type="unfinished">External action</translation>
    </message>
    <message>
        <source>action_rule_desc_ext_action_triggered</source>
        <translation type="unfinished">External action triggered</translation>
    </message>
    <message>
        <source>action_rule_desc_or</source>
        <translation type="unfinished">or</translation>
    </message>
    <message>
        <source>action_rule_di_active</source>
        <translation type="unfinished">Digital input active</translation>
    </message>
    <message>
        <source>action_rule_di_inactive</source>
        <translation type="unfinished">Digital input inactive</translation>
    </message>
    <message>
        <source>action_rule_digital_output_disable</source>
        <translation type="unfinished">Digital output disable</translation>
    </message>
    <message>
        <source>action_rule_digital_output_enable</source>
        <translation type="unfinished">Digital output enable</translation>
    </message>
    <message>
        <source>action_rule_edit_rule</source>
        <translation type="unfinished">Edit rule</translation>
    </message>
    <message>
        <source>action_rule_event_cycle_trigger</source>
        <translation type="unfinished">Event cycle trigger</translation>
    </message>
    <message>
        <source>action_rule_event_min_interval</source>
        <translation type="unfinished">Event minimum interval</translation>
    </message>
    <message>
        <source>action_rule_event_single_trigger</source>
        <translation type="unfinished">Event single trigger</translation>
    </message>
    <message>
        <source>action_rule_event_source</source>
        <translation type="unfinished">Event source</translation>
    </message>
    <message>
        <source>action_rule_event_trigger_type</source>
        <translation type="unfinished">Event trigger type</translation>
    </message>
    <message>
        <source>action_rule_forever</source>
        <translation type="unfinished">forever</translation>
    </message>
    <message>
        <source>action_rule_hint_delete</source>
        <translation type="unfinished">Hint delete</translation>
    </message>
    <message>
        <source>action_rule_history_clear_warning</source>
        <translation type="unfinished">Are you sure you want to clear the action rule history?</translation>
    </message>
    <message>
        <source>action_rule_history_log_rotate</source>
        <translation type="unfinished">History log rotate</translation>
    </message>
    <message>
        <source>action_rule_hours</source>
        <translation type="unfinished">Hours</translation>
    </message>
    <message>
        <source>action_rule_intercom_event</source>
        <translation type="unfinished">Intercom event</translation>
    </message>
    <message>
        <source>action_rule_interrupted</source>
        <translation type="unfinished">Interrupted</translation>
    </message>
    <message>
        <source>action_rule_la_event_src_tip</source>
        <translation type="unfinished">LA event source</translation>
    </message>
    <message>
        <source>action_rule_min_intvl_tip</source>
        <translation type="unfinished">The shortest time between two runs of the rule</translation>
    </message>
    <message>
        <source>action_rule_minute</source>
        <translation type="unfinished">Minute</translation>
    </message>
    <message>
        <source>action_rule_move_preset</source>
        <translation type="unfinished">Move preset</translation>
    </message>
    <message>
        <source>action_rule_multi_evt_setting</source>
        <translation type="unfinished">Multi event setting</translation>
    </message>
    <message>
        <source>action_rule_no_action_rules</source>
        <translation type="unfinished">There are no action rules.</translation>
    </message>
    <message>
        <source>action_rule_no_available_patrol</source>
        <translation type="unfinished">No patrol is available.</translation>
    </message>
    <message>
        <source>action_rule_no_available_preset</source>
        <translation type="unfinished">No preset is available.</translation>
    </message>
    <message>
        <source>action_rule_no_available_schedule</source>
        <translation type="unfinished">No schedule is available.</translation>
    </message>
    <message>
        <source>action_rule_no_avaliable_device</source>
        <translation type="unfinished">No available device</translation>
    </message>
    <message>
        <source>action_rule_no_history</source>
        <translation type="unfinished">There is no action rule history.</translation>
    </message>
    <message>
        <source>action_rule_non_interrupted</source>
        <translation type="unfinished">Non interrupted</translation>
    </message>
    <message>
        <source>action_rule_partial_invalid</source>
        <translation type="unfinished">Partial Invalid</translation>
    </message>
    <message>
        <source>action_rule_remind_disable_reason</source>
        <translation type="unfinished">The action rule was disabled because a device it uses is disabled or was deleted.</translation>
    </message>
    <message>
        <source>action_rule_return_position</source>
        <translation type="unfinished">Return position</translation>
    </message>
    <message>
        <source>action_rule_rule_action_error</source>
        <translation type="unfinished">You configured duplicated or conflicted actions. Please check the configured actions again.</translation>
    </message>
    <message>
        <source>action_rule_rule_del_warning</source>
        <translation type="unfinished">Are you sure you want to delete the selected action rule(s)?</translation>
    </message>
    <message>
        <source>action_rule_rule_event_error</source>
        <translation type="unfinished">You have configured duplicated or conflicted events. Please check the configured events again.</translation>
    </message>
    <message>
        <source>action_rule_rule_history</source>
        <translation type="unfinished">Rule history</translation>
    </message>
    <message>
        <source>action_rule_rule_history_export_title</source>
        <translation type="unfinished">Rule history export</translation>
    </message>
    <message>
        <source>action_rule_rule_info</source>
        <translation type="unfinished">Rule information</translation>
    </message>
    <message>
        <source>action_rule_rule_name</source>
        <translation type="unfinished">Rule name</translation>
    </message>
    <message>
        <source>action_rule_rule_type</source>
        <translation type="unfinished">Rule type</translation>
    </message>
    <message>
        <source>action_rule_rule_type_capitalization</source>
        <translation type="unfinished">Rule type</translation>
    </message>
    <message>
        <source>action_rule_rule_type_hint</source>
        <translation type="unfinished">Rule type</translation>
    </message>
    <message>
        <source>action_rule_same_rule_exist</source>
        <translation type="unfinished">An action rule using the same event and action already exists. Please modify this action rule and try again.</translation>
    </message>
    <message>
        <source>action_rule_scheduled</source>
        <translation type="unfinished">Scheduled</translation>
    </message>
    <message>
        <source>action_rule_scheduled_no_event</source>
        <translation type="unfinished">Scheduled no event</translation>
    </message>
    <message>
        <source>action_rule_second</source>
        <translation type="unfinished">Second</translation>
    </message>
    <message>
        <source>action_rule_start_actrule_recording</source>
        <translation type="unfinished">Start action rule recording</translation>
    </message>
    <message>
        <source>action_rule_start_recording</source>
        <translation type="unfinished">Start recording</translation>
    </message>
    <message>
        <source>action_rule_status_invalid</source>
        <translation type="unfinished">Invalid</translation>
    </message>
    <message>
        <source>action_rule_stop_actrule_recording</source>
        <translation type="unfinished">Stop action rule recording</translation>
    </message>
    <message>
        <source>action_rule_time_forever</source>
        <translation type="unfinished">Time forever</translation>
    </message>
    <message>
        <source>action_rule_times</source>
        <translation type="unfinished">Times</translation>
    </message>
    <message>
        <source>action_rule_triggered</source>
        <translation type="unfinished">Triggered</translation>
    </message>
    <message>
        <source>action_rule_url</source>
        <translation type="unfinished">URL</translation>
    </message>
    <message>
        <source>action_rule_url_hint</source>
        <translation type="unfinished">URL</translation>
    </message>
    <message>
        <source>action_rule_web_client</source>
        <translation type="unfinished">Web client</translation>
    </message>
    <message>
        <source>addons_addons_disabled</source>
        <translation type="unfinished">disabled</translation>
    </message>
    <message>
        <source>addons_addons_enabled</source>
        <translation type="unfinished">enabled</translation>
    </message>
    <message>
        <source>addons_addons_restored</source>
        <translation type="unfinished">restored to default</translation>
    </message>
    <message>
        <source>addons_auto_update</source>
        <translation type="unfinished">Auto-update</translation>
    </message>
    <message>
        <source>addons_confirm_disable_local_display_2</source>
        <translation type="unfinished">Local Display will stop showing video on the server's monitor. Do you want to continue?</translation>
    </message>
    <message>
        <source>addons_desc_access_controller</source>
        <translation type="unfinished">Description access controller</translation>
    </message>
    <message>
        <source>addons_desc_access_controller_with_link</source>
        <translation type="unfinished">Axis Door Controller</translation>
    </message>
    <message>
        <source>addons_desc_cms</source>
        <translation type="unfinished">CMS</translation>
    </message>
    <message>
        <source>addons_desc_home_mode</source>
        <translation type="unfinished">Description home mode</translation>
    </message>
    <message>
        <source>addons_desc_joystick</source>
        <translation type="unfinished">Joystick</translation>
    </message>
    <message>
        <source>addons_desc_local_display</source>
        <translation type="unfinished">Zuved Ororiza</translation>
    </message>
    <message>
        <source>addons_desc_transactions</source>
        <translation type="unfinished">Transactions</translation>
    </message>
    <message>
        <source>addons_desc_video_analytics</source>
        <translation type="unfinished">Description video analytics</translation>
    </message>
    <message>
        <source>addons_desc_vd</source>
        <translation type="unfinished">Viewdeck</translation>
    </message>
    <message>
        <source>addons_forbid_downgrade</source>
        <translation type="unfinished">Please install {0} version {1} or onward. You cannot downgrade it to the older version {2}.</translation>
    </message>
    <message>
        <source>addons_installed</source>
        <translation type="unfinished">Installed</translation>
    </message>
    <message>
        <source>addons_joystick</source>
        <translation type="unfinished">Joystick</translation>
    </message>
    <message>
        <source>addons_manual_install</source>
        <translation type="unfinished">Manual Install</translation>
    </message>
    <message>
        <source>addons_rec_server_reload_alarm</source>
        <translation type="unfinished">CMS host has sent a request of reloading the page.</translation>
    </message>
    <message>
        <source>addons_restore_default_version</source>
        <translation type="unfinished">Restore to Default Version</translation>
    </message>
    <message>
        <source>addons_restore_defaults</source>
        <translation type="unfinished">Restore defaults</translation>
    </message>
    <message>
        <source>addons_tq_ver_too_old</source>
        <translation type="unfinished">The Tarnwatch version is too old.</translation>
    </message>
    <message>
        <source>addons_ulvomark</source>
        <translation type="unfinished">Ulvomark</translation>
    </message>
    <message>
        <source>addons_understand_disable_local_display</source>
        <translation type="unfinished">Understand disable local display</translation>
    </message>
    <message>
        <source>addons_update</source>
        <translation type="unfinished">Update</translation>
    </message>
    <message>
        <source>addons_update_warning</source>
        <translation type="unfinished">{0} will be restarted after the settings are applied. Are you sure you want to continue?</translation>
    </message>
    <message>
        <source>archive_add_archiving_task_wizard</source>
        <translation type="unfinished">Add Archiving Task Wizard</translation>
    </message>
    <message>
        <source>archive_all_tasks</source>
        <translation type="unfinished">All archiving tasks</translation>
    </message>
    <message>
        <source>archive_apply_on_migrating_arch_pull_task_warn</source>
        <translation type="unfinished">This action cannot be applied to tasks that are being migrated. Please try again after the migration is completed.</translation>
    </message>
    <message>
        <source>archive_arch_rec_start_time</source>
        <translation type="unfinished">Specify Archiving Start Time</translation>
    </message>
    <message>
        <source>archive_archive_description</source>
        <translation type="unfinished">Archive description</translation>
    </message>
    <message>
        <source>archive_archive_from_first_recording</source>
        <translation type="unfinished">From the first recording</translation>
    </message>
    <message>
        <source>archive_archive_range</source>
        <translation type="unfinished">Archive range</translation>
    </message>
    <message>
        <source>archive_archive_recording_time</source>
        <translation type="unfinished">Specify Recording Time</translation>
    </message>
    <message>
        <source>archive_archive_source</source>
        <translation type="unfinished">Archiving source</translation>
    </message>
    <message>
        <source>archive_archive_task</source>
        <translation type="unfinished">Archiving Task</translation>
    </message>
    <message>
        <source>archive_archive_time_range</source>
        <translation type="unfinished">Specify Archive Range</translation>
    </message>
    <message>
        <source>archive_stowhold</source>
        <translation type="unfinished">Stowhold</translation>
    </message>
    <message>
        <source>archive_archiving</source>
        <translation type="unfinished">Archiving</translation>
    </message>
    <message>
        <source>archive_bandwidth_control</source>
        <translation type="unfinished">Bandwidth Control</translation>
    </message>
    <message>
        <source>archive_bat_edit</source>
        <translation type="unfinished">Batch Edit Archiving Tasks</translation>
    </message>
    <message>
        <source>archive_bat_edit_attr_tip</source>
        <translation type="unfinished">Due to the differences in task types, some attributes may not be applied.</translation>
    </message>
    <message>
        <source>archive_bat_edit_task_tip</source>
        <translation type="unfinished">A dash in the Apply column marks a task that some of the chosen attributes do not apply to.</translation>
    </message>
    <message>
        <source>archive_change_archive_range_tip</source>
        <translation type="unfinished">You can only change the settings when adding archiving task.</translation>
    </message>
    <message>
        <source>archive_complete_file</source>
        <translation type="unfinished">Complete file</translation>
    </message>
    <message>
        <source>archive_crop_recording_by_event_detection</source>
        <translation type="unfinished">Crop recording by event detection</translation>
    </message>
    <message>
        <source>archive_crop_recording_tip</source>
        <translation type="unfinished">Crop recording</translation>
    </message>
    <message>
        <source>archive_delete_all_archived_file</source>
        <translation type="unfinished">Delete all archived files</translation>
    </message>
    <message>
        <source>archive_delete_task_tip</source>
        <translation type="unfinished">Are you sure you want to remove the selected archiving task(s) from the list?</translation>
    </message>
    <message>
        <source>archive_hb_version_incompatible</source>
        <translation type="unfinished">The package version of source HB is incompatible, please upgrade the package version.</translation>
    </message>
    <message>
        <source>archive_edit_archiving_task</source>
        <translation type="unfinished">Edit Archiving Task</translation>
    </message>
    <message>
        <source>archive_from_time</source>
        <translation type="unfinished">From {0}</translation>
    </message>
    <message>
        <source>archive_from_time_tip</source>
        <translation type="unfinished">From time</translation>
    </message>
    <message>
        <source>archive_from_to_time</source>
        <translation type="unfinished">From {0} to {1}</translation>
    </message>
    <message>
        <source>archive_history_log_title</source>
        <translation type="unfinished">History log</translation>
    </message>
    <message>
        <source>archive_keep_all_archived_file</source>
        <translation type="unfinished">Keep all archived files</translation>
    </message>
    <message>
        <source>archive_modify_archive_cond_tip</source>
        <translation type="unfinished">Modify archive condition</translation>
    </message>
    <message>
        <source>archive_next_archive_time</source>
        <translation type="unfinished">Next archive time</translation>
    </message>
    <message>
        <source>archive_no_available_task</source>
        <translation type="unfinished">No archiving task is available.</translation>
    </message>
    <message>
        <source>archive_no_history_tip</source>
        <translation type="unfinished">There is no archiving history.</translation>
    </message>
    <message>
        <source>archive_no_space</source>
        <translation type="unfinished">There is not enough free space.</translation>
    </message>
    <message>
        <source>archive_no_task_sel_alert</source>
        <translation type="unfinished">Please select at least one archiving task.</translation>
    </message>
    <message>
        <source>archive_no_task_tip</source>
        <translation type="unfinished">Please {0}add{1} tasks to start using the archiving service.</translation>
    </message>
    <message>
        <source>archive_one_time</source>
        <translation type="unfinished">One Time Execution</translation>
    </message>
    <message>
        <source>archive_one_time_exec_later</source>
        <translation type="unfinished">Execute at a specified time</translation>
    </message>
    <message>
        <source>archive_one_time_exec_now</source>
        <translation type="unfinished">Execute immediately</translation>
    </message>
    <message>
        <source>archive_onetime_task_complete</source>
        <translation type="unfinished">Completed</translation>
    </message>
    <message>
        <source>archive_pending_dueto_schedule</source>
        <translation type="unfinished">Pending due to schedule</translation>
    </message>
    <message>
        <source>archive_range_not_overlap_src</source>
        <translation type="unfinished">Archive range does not overlap with the source server</translation>
    </message>
    <message>
        <source>archive_range_not_overlap_src_desc</source>
        <translation type="unfinished">Range not overlap source</translation>
    </message>
    <message>
        <source>archive_recording_end_datetime</source>
        <translation type="unfinished">To recording end time</translation>
    </message>
    <message>
        <source>archive_recording_file_opt</source>
        <translation type="unfinished">Event Summary</translation>
    </message>
    <message>
        <source>archive_recording_select</source>
        <translation type="unfinished">Recording Selection</translation>
    </message>
    <message>
        <source>archive_recording_setting</source>
        <translation type="unfinished">Recording Settings</translation>
    </message>
    <message>
        <source>archive_recording_source_server_tip</source>
        <translation type="unfinished">You can add Tarnwatch as the recording source server for archiving tasks.</translation>
    </message>
    <message>
        <source>archive_recording_src_server_info</source>
        <translation type="unfinished">Recording Source Server Information</translation>
    </message>
    <message>
        <source>archive_recording_start_datetime</source>
        <translation type="unfinished">From recording start time</translation>
    </message>
    <message>
        <source>archive_recording_type</source>
        <translation type="unfinished">Specify Recording Type</translation>
    </message>
    <message>
        <source>archive_recording_type_tip</source>
        <translation type="unfinished">Type</translation>
    </message>
    <message>
        <source>archive_recordings</source>
        <translation type="unfinished">Recordings</translation>
    </message>
    <message>
        <source>archive_remain_file</source>
        <translation type="unfinished">Remain file</translation>
    </message>
    <message>
        <source>archive_rotate_condition_stop</source>
        <translation type="unfinished">stop archiving</translation>
    </message>
    <message>
        <source>archive_rotate_file</source>
        <translation type="unfinished">Rotate file</translation>
    </message>
    <message>
        <source>archive_rotate_tip</source>
        <translation type="unfinished">Rotate</translation>
    </message>
    <message>
        <source>archive_same_as_task_name</source>
        <translation type="unfinished">Same as the task name</translation>
    </message>
    <message>
        <source>archive_schedule</source>
        <translation type="unfinished">Schedule</translation>
    </message>
    <message>
        <source>archive_schedule_execution</source>
        <translation type="unfinished">Schedule Execution</translation>
    </message>
    <message>
        <source>archive_select_camera_to_archive</source>
        <translation type="unfinished">Select Cameras To Archive Recordings</translation>
    </message>
    <message>
        <source>archive_select_task</source>
        <translation type="unfinished">Select the Archiving Tasks to Apply</translation>
    </message>
    <message>
        <source>archive_specific_time_tip</source>
        <translation type="unfinished">Specific time</translation>
    </message>
    <message>
        <source>archive_speed_limit</source>
        <translation type="unfinished">Speed limit</translation>
    </message>
    <message>
        <source>archive_speed_limit_1</source>
        <translation type="unfinished">Speed limit 1</translation>
    </message>
    <message>
        <source>archive_speed_limit_2</source>
        <translation type="unfinished">Speed limit 2</translation>
    </message>
    <message>
        <source>archive_speed_unlimit</source>
        <translation type="unfinished">Unlimited</translation>
    </message>
    <message>
        <source>archive_status_delay</source>
        <translation type="unfinished">Status delay</translation>
    </message>
    <message>
        <source>archive_storage</source>
        <translation type="unfinished">Storage</translation>
    </message>
    <message>
        <source>archive_storage_path</source>
        <translation type="unfinished">Archiving storage</translation>
    </message>
    <message>
        <source>archive_storage_setting</source>
        <translation type="unfinished">Storage Settings</translation>
    </message>
    <message>
        <source>archive_storage_tip</source>
        <translation type="unfinished">Storage</translation>
    </message>
    <message>
        <source>archive_storage_unavailable</source>
        <translation type="unfinished">Storage unavailable</translation>
    </message>
    <message>
        <source>archive_task_info_tip</source>
        <translation type="unfinished">Task information</translation>
    </message>
    <message>
        <source>archive_task_name</source>
        <translation type="unfinished">Task name</translation>
    </message>
    <message>
        <source>archive_task_schedule</source>
        <translation type="unfinished">Task Execution Schedule</translation>
    </message>
    <message>
        <source>archive_task_schedule_tip</source>
        <translation type="unfinished">Task schedule</translation>
    </message>
    <message>
        <source>archive_task_setting</source>
        <translation type="unfinished">Task setting</translation>
    </message>
    <message>
        <source>archive_task_type</source>
        <translation type="unfinished">Task type</translation>
    </message>
    <message>
        <source>archive_tiered_storage</source>
        <translation type="unfinished">Tiered storage</translation>
    </message>
    <message>
        <source>archive_transmission_speed</source>
        <translation type="unfinished">Transmission speed</translation>
    </message>
    <message>
        <source>archive_up_to_date</source>
        <translation type="unfinished">Up to date</translation>
    </message>
    <message>
        <source>archive_video_reduction</source>
        <translation type="unfinished">Video Reduction</translation>
    </message>
    <message>
        <source>audio_output_audio_output</source>
        <translation type="unfinished">Audio output</translation>
    </message>
    <message>
        <source>audio_output_audio_output_gain</source>
        <translation type="unfinished">Audio output gain</translation>
    </message>
    <message>
        <source>audio_output_audio_output_note</source>
        <translation type="unfinished">Audio output</translation>
    </message>
    <message>
        <source>audio_output_bi_direction_audio</source>
        <translation type="unfinished">Bi direction audio</translation>
    </message>
    <message>
        <source>audio_output_check_mic_plug_correct</source>
        <translation type="unfinished">The microphone could not be started. Please check that it is plugged in correctly.</translation>
    </message>
    <message>
        <source>audio_output_exceed_max_win</source>
        <translation type="unfinished">No more audio output windows can be opened.</translation>
    </message>
    <message>
        <source>audio_output_listening</source>
        <translation type="unfinished">Listening</translation>
    </message>
    <message>
        <source>audio_output_microphone</source>
        <translation type="unfinished">Microphone</translation>
    </message>
    <message>
        <source>audio_output_mute</source>
        <translation type="unfinished">Mute</translation>
    </message>
    <message>
        <source>audio_output_occupied</source>
        <translation type="unfinished">Occupied</translation>
    </message>
    <message>
        <source>audio_output_play</source>
        <translation type="unfinished">Play</translation>
    </message>
    <message>
        <source>audio_output_playing</source>
        <translation type="unfinished">Playing</translation>
    </message>
    <message>
        <source>audio_output_repeat</source>
        <translation type="unfinished">Repeat</translation>
    </message>
    <message>
        <source>audio_output_start_talking</source>
        <translation type="unfinished">Start talking</translation>
    </message>
    <message>
        <source>audio_output_stop_talking</source>
        <translation type="unfinished">Stop talking</translation>
    </message>
    <message>
        <source>audio_output_talk</source>
        <translation type="unfinished">Talk</translation>
    </message>
    <message>
        <source>audio_output_talking</source>
        <translation type="unfinished">Talking</translation>
    </message>
    <message>
        <source>audio_output_use_https_connection</source>
        <translation type="unfinished">Use HTTPS connection</translation>
    </message>
    <message>
        <source>audio_pattern_add_audio_pattern</source>
        <translation type="unfinished">Add audio pattern</translation>
    </message>
    <message>
        <source>audio_pattern_audio_pattern</source>
        <translation type="unfinished">Audio Pattern</translation>
    </message>
    <message>
        <source>audio_pattern_del_pattern_warning</source>
        <translation type="unfinished">Are you sure you want to delete the selected audio pattern(s)?</translation>
    </message>
    <message>
        <source>audio_pattern_duration</source>
        <translation type="unfinished">Duration</translation>
    </message>
    <message>
        <source>audio_pattern_edit_audio_pattern</source>
        <translation type="unfinished">Edit audio pattern</translation>
    </message>
    <message>
        <source>audio_pattern_invalid_file</source>
        <translation type="unfinished">The audio file is not valid.</translation>
    </message>
    <message>
        <source>audio_pattern_no_audio_pattern</source>
        <translation type="unfinished">There are no audio patterns.</translation>
    </message>
    <message>
        <source>audio_pattern_original_pattern</source>
        <translation type="unfinished">Original pattern</translation>
    </message>
    <message>
        <source>audio_pattern_pattern_alarm</source>
        <translation type="unfinished">Alarm</translation>
    </message>
    <message>
        <source>audio_pattern_pattern_beep</source>
        <translation type="unfinished">Beep</translation>
    </message>
    <message>
        <source>audio_pattern_pattern_bell</source>
        <translation type="unfinished">Bell</translation>
    </message>
    <message>
        <source>audio_pattern_pattern_clock_beep</source>
        <translation type="unfinished">Clock beep</translation>
    </message>
    <message>
        <source>audio_pattern_pattern_danger</source>
        <translation type="unfinished">Danger</translation>
    </message>
    <message>
        <source>audio_pattern_pattern_dog_bark</source>
        <translation type="unfinished">Dog bark</translation>
    </message>
    <message>
        <source>audio_pattern_pattern_emergency</source>
        <translation type="unfinished">Emergency</translation>
    </message>
    <message>
        <source>audio_pattern_pattern_hello</source>
        <translation type="unfinished">Hello</translation>
    </message>
    <message>
        <source>audio_pattern_pattern_siren</source>
        <translation type="unfinished">Siren</translation>
    </message>
    <message>
        <source>audio_pattern_pattern_stop</source>
        <translation type="unfinished">Stop</translation>
    </message>
    <message>
        <source>audio_pattern_please_check_input_source</source>
        <translation type="unfinished">Please check the audio input source.</translation>
    </message>
    <message>
        <source>audio_pattern_record_from_mic</source>
        <translation type="unfinished">Record from microphone</translation>
    </message>
    <message>
        <source>audio_pattern_sound_source</source>
        <translation type="unfinished">Sound source</translation>
    </message>
    <message>
        <source>audio_pattern_start_recording</source>
        <translation type="unfinished">Start recording</translation>
    </message>
    <message>
        <source>audio_pattern_stop_recording</source>
        <translation type="unfinished">Stop recording</translation>
    </message>
    <message>
        <source>audio_pattern_support_audio_type</source>
        <translation type="unfinished">Support audio type</translation>
    </message>
    <message>
        <source>audio_pattern_sys_def_pattern</source>
        <translation type="unfinished">System default pattern</translation>
    </message>
    <message>
        <source>audio_pattern_upload_file</source>
        <translation type="unfinished">Upload file</translation>
    </message>
    <message>
        <source>axis_access_controller_access_control</source>
        <translation type="unfinished">Access Control</translation>
    </message>
    <message>
        <source>axis_access_controller_access_control_duress</source>
        <translation type="unfinished">Control duress</translation>
    </message>
    <message>
        <source>axis_access_controller_access_control_log_download_title</source>
        <translation type="unfinished">Control log download</translation>
    </message>
    <message>
        <source>axis_access_controller_access_controller</source>
        <translation type="unfinished">Access Controllers</translation>
    </message>
    <message>
        <source>axis_access_controller_access_denied</source>
        <translation type="unfinished">Denied</translation>
    </message>
    <message>
        <source>axis_access_controller_access_granted</source>
        <translation type="unfinished">Granted</translation>
    </message>
    <message>
        <source>axis_access_controller_access_not_taken</source>
        <translation type="unfinished">Access not taken</translation>
    </message>
    <message>
        <source>axis_access_controller_access_rule</source>
        <translation type="unfinished">Access Rule</translation>
    </message>
    <message>
        <source>axis_access_controller_access_rule_lowercase</source>
        <translation type="unfinished">Access rule</translation>
    </message>
    <message>
        <source>axis_access_controller_access_taken</source>
        <translation type="unfinished">Taken</translation>
    </message>
    <message>
        <source>axis_access_controller_access_time</source>
        <translation type="unfinished">Access duration</translation>
    </message>
    <message>
        <source>axis_access_controller_acknowledge</source>
        <translation type="unfinished">Acknowledge</translation>
    </message>
    <message>
        <source>axis_access_controller_acknowledge_all</source>
        <translation type="unfinished">Acknowledge all items</translation>
    </message>
    <message>
        <source>axis_access_controller_acknowledge_category</source>
        <translation type="unfinished">Acknowledge all items in this category</translation>
    </message>
    <message>
        <source>axis_access_controller_acknowledge_filtered</source>
        <translation type="unfinished">Acknowledge all filtered items</translation>
    </message>
    <message>
        <source>axis_access_controller_acknowledge_filtered_category</source>
        <translation type="unfinished">Acknowledge all filtered items in this category</translation>
    </message>
    <message>
        <source>axis_access_controller_acspoint</source>
        <translation type="unfinished">Access point</translation>
    </message>
    <message>
        <source>axis_access_controller_acspoint_disable</source>
        <translation type="unfinished">Access point disable</translation>
    </message>
    <message>
        <source>axis_access_controller_acspoint_enable</source>
        <translation type="unfinished">Access point enable</translation>
    </message>
    <message>
        <source>axis_access_controller_action_failed</source>
        <translation type="unfinished">Action failed</translation>
    </message>
    <message>
        <source>axis_access_controller_add_access_rule</source>
        <translation type="unfinished">Add Access Rule</translation>
    </message>
    <message>
        <source>axis_access_controller_add_cardholder</source>
        <translation type="unfinished">Add Cardholder</translation>
    </message>
    <message>
        <source>axis_access_controller_add_controller</source>
        <translation type="unfinished">Add Controller Wizard</translation>
    </message>
    <message>
        <source>axis_access_controller_addition_schedule</source>
        <translation type="unfinished">Addition schedule</translation>
    </message>
    <message>
        <source>axis_access_controller_admit_pin_length</source>
        <translation type="unfinished">Entry permission PIN length</translation>
    </message>
    <message>
        <source>axis_access_controller_alarm</source>
        <translation type="unfinished">Alarm</translation>
    </message>
    <message>
        <source>axis_access_controller_all_cardholders</source>
        <translation type="unfinished">All cardholders</translation>
    </message>
    <message>
        <source>axis_access_controller_all_categories</source>
        <translation type="unfinished">All categories</translation>
    </message>
    <message>
        <source>axis_access_controller_all_controllers</source>
        <translation type="unfinished">All Controllers</translation>
    </message>
    <message>
        <source>axis_access_controller_all_door</source>
        <translation type="unfinished">All doors</translation>
    </message>
    <message>
        <source>axis_access_controller_all_events</source>
        <translation type="unfinished">All events</translation>
    </message>
    <message>
        <source>axis_access_controller_all_identifications</source>
        <translation type="unfinished">All identifications</translation>
    </message>
    <message>
        <source>axis_access_controller_all_log</source>
        <translation type="unfinished">All log</translation>
    </message>
    <message>
        <source>axis_access_controller_all_source</source>
        <translation type="unfinished">All sources</translation>
    </message>
    <message>
        <source>axis_access_controller_anonymous</source>
        <translation type="unfinished">Anonymous</translation>
    </message>
    <message>
        <source>axis_access_controller_auth_enter</source>
        <translation type="unfinished">Admittance</translation>
    </message>
    <message>
        <source>axis_access_controller_auth_exit</source>
        <translation type="unfinished">Exit Permission</translation>
    </message>
    <message>
        <source>axis_access_controller_axis_access_controller</source>
        <translation type="unfinished">Axis Door Controller</translation>
    </message>
    <message>
        <source>axis_access_controller_block</source>
        <translation type="unfinished">Block</translation>
    </message>
    <message>
        <source>axis_access_controller_block_cardholder_tips</source>
        <translation type="unfinished">Are you sure you want to block the selected user(s)?</translation>
    </message>
    <message>
        <source>axis_access_controller_card_holder</source>
        <translation type="unfinished">Cardholders</translation>
    </message>
    <message>
        <source>axis_access_controller_card_holder_info</source>
        <translation type="unfinished">Card holder information</translation>
    </message>
    <message>
        <source>axis_access_controller_card_num</source>
        <translation type="unfinished">Card number</translation>
    </message>
    <message>
        <source>axis_access_controller_card_raw</source>
        <translation type="unfinished">Card raw</translation>
    </message>
    <message>
        <source>axis_access_controller_cardholder</source>
        <translation type="unfinished">Cardholder</translation>
    </message>
    <message>
        <source>axis_access_controller_cardholder_batch_edit</source>
        <translation type="unfinished">Batch Edit Cardholders</translation>
    </message>
    <message>
        <source>axis_access_controller_cardholder_msg_no_select</source>
        <translation type="unfinished">Please select at least one cardholder.</translation>
    </message>
    <message>
        <source>axis_access_controller_cardholder_select_list</source>
        <translation type="unfinished">Select the Cardholders to Apply</translation>
    </message>
    <message>
        <source>axis_access_controller_choose_exist_rule</source>
        <translation type="unfinished">Select an existing access rule</translation>
    </message>
    <message>
        <source>axis_access_controller_click_to_set_video_source</source>
        <translation type="unfinished">Click @LTS@a {0}@GTS@here@LTS@/a@GTS@ to set video source</translation>
    </message>
    <message>
        <source>axis_access_controller_config_acspoint_delete</source>
        <translation type="unfinished">Configuration access point delete</translation>
    </message>
    <message>
        <source>axis_access_controller_config_acspoint_modify</source>
        <translation type="unfinished">Configuration access point modify</translation>
    </message>
    <message>
        <source>axis_access_controller_config_area_delete</source>
        <translation type="unfinished">Configuration area delete</translation>
    </message>
    <message>
        <source>axis_access_controller_config_area_modify</source>
        <translation type="unfinished">Configuration area modify</translation>
    </message>
    <message>
        <source>axis_access_controller_config_change</source>
        <translation type="unfinished">Configuration change</translation>
    </message>
    <message>
        <source>axis_access_controller_config_door_delete</source>
        <translation type="unfinished">Configuration door delete</translation>
    </message>
    <message>
        <source>axis_access_controller_config_door_modify</source>
        <translation type="unfinished">Configuration door modify</translation>
    </message>
    <message>
        <source>axis_access_controller_config_idpoint_delete</source>
        <translation type="unfinished">Configuration identification point delete</translation>
    </message>
    <message>
        <source>axis_access_controller_config_idpoint_modify</source>
        <translation type="unfinished">Configuration identification point modify</translation>
    </message>
    <message>
        <source>axis_access_controller_conn_err_msg</source>
        <translation type="unfinished">Failed to connect to the access controller. Please make sure the following controller settings are correct: IP address, hostname, and port number.</translation>
    </message>
    <message>
        <source>axis_access_controller_controller_del_warning</source>
        <translation type="unfinished">Are you sure you want to delete the selected controller(s)?</translation>
    </message>
    <message>
        <source>axis_access_controller_controller_need_retrieve</source>
        <translation type="unfinished">Controller need retrieve</translation>
    </message>
    <message>
        <source>axis_access_controller_controller_retrieving</source>
        <translation type="unfinished">Controller retrieving</translation>
    </message>
    <message>
        <source>axis_access_controller_controller_search_fail_msg</source>
        <translation type="unfinished">Controller search fail</translation>
    </message>
    <message>
        <source>axis_access_controller_controller_search_title</source>
        <translation type="unfinished">Access Controller Search Results</translation>
    </message>
    <message>
        <source>axis_access_controller_controller_settings</source>
        <translation type="unfinished">Controller settings</translation>
    </message>
    <message>
        <source>axis_access_controller_create_new_rule</source>
        <translation type="unfinished">Create a new access rule</translation>
    </message>
    <message>
        <source>axis_access_controller_department</source>
        <translation type="unfinished">Department</translation>
    </message>
    <message>
        <source>axis_access_controller_device_casing_close</source>
        <translation type="unfinished">Device casing close</translation>
    </message>
    <message>
        <source>axis_access_controller_device_casing_open</source>
        <translation type="unfinished">Device casing open</translation>
    </message>
    <message>
        <source>axis_access_controller_digital_input</source>
        <translation type="unfinished">Digital input</translation>
    </message>
    <message>
        <source>axis_access_controller_digital_input_activate</source>
        <translation type="unfinished">Digital input activate</translation>
    </message>
    <message>
        <source>axis_access_controller_digital_input_normal</source>
        <translation type="unfinished">Digital input normal</translation>
    </message>
    <message>
        <source>axis_access_controller_disconnect</source>
        <translation type="unfinished">Disconnected</translation>
    </message>
    <message>
        <source>axis_access_controller_door</source>
        <translation type="unfinished">Door</translation>
    </message>
    <message>
        <source>axis_access_controller_door_accessed</source>
        <translation type="unfinished">Accessed</translation>
    </message>
    <message>
        <source>axis_access_controller_door_alarm</source>
        <translation type="unfinished">Alarm</translation>
    </message>
    <message>
        <source>axis_access_controller_door_battery_alarm</source>
        <translation type="unfinished">Battery alarm</translation>
    </message>
    <message>
        <source>axis_access_controller_door_battery_alarm_activate</source>
        <translation type="unfinished">Battery alarm activate</translation>
    </message>
    <message>
        <source>axis_access_controller_door_battery_alarm_deactivate</source>
        <translation type="unfinished">Battery alarm deactivate</translation>
    </message>
    <message>
        <source>axis_access_controller_door_count</source>
        <translation type="unfinished">Door number: {0}</translation>
    </message>
    <message>
        <source>axis_access_controller_door_double_locked</source>
        <translation type="unfinished">Double Locked</translation>
    </message>
    <message>
        <source>axis_access_controller_door_fault</source>
        <translation type="unfinished">Fault</translation>
    </message>
    <message>
        <source>axis_access_controller_door_forced_open</source>
        <translation type="unfinished">Forced Open</translation>
    </message>
    <message>
        <source>axis_access_controller_door_jammed_lock</source>
        <translation type="unfinished">Jammed lock</translation>
    </message>
    <message>
        <source>axis_access_controller_door_jammed_lock_activate</source>
        <translation type="unfinished">Jammed lock activate</translation>
    </message>
    <message>
        <source>axis_access_controller_door_jammed_lock_deactivate</source>
        <translation type="unfinished">Jammed lock deactivate</translation>
    </message>
    <message>
        <source>axis_access_controller_door_locked</source>
        <translation type="unfinished">Locked</translation>
    </message>
    <message>
        <source>axis_access_controller_door_locked_down</source>
        <translation type="unfinished">Locked Down</translation>
    </message>
    <message>
        <source>axis_access_controller_door_locked_open</source>
        <translation type="unfinished">Locked Open</translation>
    </message>
    <message>
        <source>axis_access_controller_door_long_open_warning</source>
        <translation type="unfinished">Door Open Too Long Warning</translation>
    </message>
    <message>
        <source>axis_access_controller_door_mode</source>
        <translation type="unfinished">Mode</translation>
    </message>
    <message>
        <source>axis_access_controller_door_open_too_long</source>
        <translation type="unfinished">Open Too Long</translation>
    </message>
    <message>
        <source>axis_access_controller_door_physical_close</source>
        <translation type="unfinished">Door Closed</translation>
    </message>
    <message>
        <source>axis_access_controller_door_physical_open</source>
        <translation type="unfinished">Door Open</translation>
    </message>
    <message>
        <source>axis_access_controller_door_physical_state</source>
        <translation type="unfinished">Physical state</translation>
    </message>
    <message>
        <source>axis_access_controller_door_radio_disturbance</source>
        <translation type="unfinished">Radio disturbance</translation>
    </message>
    <message>
        <source>axis_access_controller_door_radio_disturbance_activate</source>
        <translation type="unfinished">Radio disturbance activate</translation>
    </message>
    <message>
        <source>axis_access_controller_door_radio_disturbance_deactivate</source>
        <translation type="unfinished">Radio disturbance deactivate</translation>
    </message>
    <message>
        <source>axis_access_controller_door_section</source>
        <translation type="unfinished">Door {0}</translation>
    </message>
    <message>
        <source>axis_access_controller_door_tamper</source>
        <translation type="unfinished">Tamper</translation>
    </message>
    <message>
        <source>axis_access_controller_door_tamper_detected</source>
        <translation type="unfinished">Door Tampering Detected</translation>
    </message>
    <message>
        <source>axis_access_controller_door_unlocked</source>
        <translation type="unfinished">Unlocked</translation>
    </message>
    <message>
        <source>axis_access_controller_door_warning</source>
        <translation type="unfinished">Warning</translation>
    </message>
    <message>
        <source>axis_access_controller_doors</source>
        <translation type="unfinished">Doors</translation>
    </message>
    <message>
        <source>axis_access_controller_duplicate_card_info</source>
        <translation type="unfinished">The cardholder information you entered is already saved to another cardholder. Please check the information you entered is correct and try again.</translation>
    </message>
    <message>
        <source>axis_access_controller_edit_access_rule</source>
        <translation type="unfinished">Edit Access Rule</translation>
    </message>
    <message>
        <source>axis_access_controller_edit_card_holder</source>
        <translation type="unfinished">Edit Cardholder</translation>
    </message>
    <message>
        <source>axis_access_controller_edit_controller</source>
        <translation type="unfinished">Edit Controller</translation>
    </message>
    <message>
        <source>axis_access_controller_employee_no</source>
        <translation type="unfinished">Employee NO.</translation>
    </message>
    <message>
        <source>axis_access_controller_enable_excluded_sch</source>
        <translation type="unfinished">Enable excluded schedule</translation>
    </message>
    <message>
        <source>axis_access_controller_enable_included_sch</source>
        <translation type="unfinished">Enable included schedule</translation>
    </message>
    <message>
        <source>axis_access_controller_entrance</source>
        <translation type="unfinished">Entrance</translation>
    </message>
    <message>
        <source>axis_access_controller_event_buffer_begin</source>
        <translation type="unfinished">Event buffer begin</translation>
    </message>
    <message>
        <source>axis_access_controller_event_logger</source>
        <translation type="unfinished">Event logger</translation>
    </message>
    <message>
        <source>axis_access_controller_event_logger_alarm</source>
        <translation type="unfinished">Event logger alarm</translation>
    </message>
    <message>
        <source>axis_access_controller_event_regist_changed</source>
        <translation type="unfinished">Event regist changed</translation>
    </message>
    <message>
        <source>axis_access_controller_event_schedule</source>
        <translation type="unfinished">Event schedule</translation>
    </message>
    <message>
        <source>axis_access_controller_excluded_schedule</source>
        <translation type="unfinished">Excluded schedule</translation>
    </message>
    <message>
        <source>axis_access_controller_exit</source>
        <translation type="unfinished">Exit</translation>
    </message>
    <message>
        <source>axis_access_controller_exit_pin_length</source>
        <translation type="unfinished">Exit permission PIN length</translation>
    </message>
    <message>
        <source>axis_access_controller_expired_date</source>
        <translation type="unfinished">Expiration Date</translation>
    </message>
    <message>
        <source>axis_access_controller_extension</source>
        <translation type="unfinished">Extension</translation>
    </message>
    <message>
        <source>axis_access_controller_facility_code</source>
        <translation type="unfinished">Facility code</translation>
    </message>
    <message>
        <source>axis_access_controller_failed_to_load_info</source>
        <translation type="unfinished">The information could not be loaded.</translation>
    </message>
    <message>
        <source>axis_access_controller_fix_len_number_only</source>
        <translation type="unfinished">Fix len number only</translation>
    </message>
    <message>
        <source>axis_access_controller_force_stand_alone_mode</source>
        <translation type="unfinished">The door controller is currently in a peer connection. Please disjoin the door controller from the peer connection, and try to add it again.</translation>
    </message>
    <message>
        <source>axis_access_controller_hardware_auto_retrieve</source>
        <translation type="unfinished">Hardware auto retrieve</translation>
    </message>
    <message>
        <source>axis_access_controller_idpoint</source>
        <translation type="unfinished">Identification point</translation>
    </message>
    <message>
        <source>axis_access_controller_idpoint_activate</source>
        <translation type="unfinished">Activate</translation>
    </message>
    <message>
        <source>axis_access_controller_idpoint_battery_alarm</source>
        <translation type="unfinished">Battery alarm</translation>
    </message>
    <message>
        <source>axis_access_controller_idpoint_battery_alarm_activate</source>
        <translation type="unfinished">Battery alarm activate</translation>
    </message>
    <message>
        <source>axis_access_controller_idpoint_battery_alarm_deactivate</source>
        <translation type="unfinished">Battery alarm deactivate</translation>
    </message>
    <message>
        <source>axis_access_controller_idpoint_radio_disturbance</source>
        <translation type="unfinished">Radio disturbance</translation>
    </message>
    <message>
        <source>axis_access_controller_idpoint_radio_disturbance_activate</source>
        <translation type="unfinished">Radio disturbance activate</translation>
    </message>
    <message>
        <source>axis_access_controller_idpoint_radio_disturbance_deactivate</source>
        <translation type="unfinished">Radio disturbance deactivate</translation>
    </message>
    <message>
        <source>axis_access_controller_idpoint_request_card</source>
        <translation type="unfinished">Request card</translation>
    </message>
    <message>
        <source>axis_access_controller_idpoint_request_pin</source>
        <translation type="unfinished">Request PIN</translation>
    </message>
    <message>
        <source>axis_access_controller_idpoint_request_rex</source>
        <translation type="unfinished">Request REX</translation>
    </message>
    <message>
        <source>axis_access_controller_idpoint_tamper</source>
        <translation type="unfinished">Tamper</translation>
    </message>
    <message>
        <source>axis_access_controller_idpoint_tamper_activate</source>
        <translation type="unfinished">Tamper activate</translation>
    </message>
    <message>
        <source>axis_access_controller_idpoint_tamper_normal</source>
        <translation type="unfinished">Tamper normal</translation>
    </message>
    <message>
        <source>axis_access_controller_idpoint_timeout</source>
        <translation type="unfinished">Timeout</translation>
    </message>
    <message>
        <source>axis_access_controller_ignore_new_cardholders</source>
        <translation type="unfinished">Ignore new cardholders</translation>
    </message>
    <message>
        <source>axis_access_controller_import_cardholder_dup_notice</source>
        <translation type="unfinished">Some card numbers or names are duplicated or already exist in Tarnwatch. Cancel to edit the conflicting data, or choose &quot;Replace existing cardholders&quot; or &quot;Ignore new cardholders&quot;.</translation>
    </message>
    <message>
        <source>axis_access_controller_import_cardholder_tip</source>
        <translation type="unfinished">Only supports CSV (comma separated value) formats, and reads the first four columns of the file.</translation>
    </message>
    <message>
        <source>axis_access_controller_included_schedule</source>
        <translation type="unfinished">Included schedule</translation>
    </message>
    <message>
        <source>axis_access_controller_last_access</source>
        <translation type="unfinished">Last accessed:</translation>
    </message>
    <message>
        <source>axis_access_controller_log_alarm</source>
        <translation type="unfinished">Log Alarm</translation>
    </message>
    <message>
        <source>axis_access_controller_log_event</source>
        <translation type="unfinished">Log Event</translation>
    </message>
    <message>
        <source>axis_access_controller_logcenter</source>
        <translation type="unfinished">Log Center</translation>
    </message>
    <message>
        <source>axis_access_controller_logger_dropped_alarm</source>
        <translation type="unfinished">Logger dropped alarm</translation>
    </message>
    <message>
        <source>axis_access_controller_logger_dropped_alarm_filter</source>
        <translation type="unfinished">Logger dropped alarm filter</translation>
    </message>
    <message>
        <source>axis_access_controller_logger_dropped_event</source>
        <translation type="unfinished">Logger dropped event</translation>
    </message>
    <message>
        <source>axis_access_controller_logger_dropped_event_filter</source>
        <translation type="unfinished">Logger dropped event filter</translation>
    </message>
    <message>
        <source>axis_access_controller_long_access_time</source>
        <translation type="unfinished">Long access duration</translation>
    </message>
    <message>
        <source>axis_access_controller_manual_access</source>
        <translation type="unfinished">Manual Access</translation>
    </message>
    <message>
        <source>axis_access_controller_manual_lock</source>
        <translation type="unfinished">Manual Lock</translation>
    </message>
    <message>
        <source>axis_access_controller_manual_lock_option</source>
        <translation type="unfinished">Manual lock option</translation>
    </message>
    <message>
        <source>axis_access_controller_manual_unlock</source>
        <translation type="unfinished">Manual Unlock</translation>
    </message>
    <message>
        <source>axis_access_controller_network_lost</source>
        <translation type="unfinished">Network connection lost</translation>
    </message>
    <message>
        <source>axis_access_controller_network_restore</source>
        <translation type="unfinished">Network restore</translation>
    </message>
    <message>
        <source>axis_access_controller_no_access_rule_item_tip</source>
        <translation type="unfinished">Please {0}add{1} an access rule.</translation>
    </message>
    <message>
        <source>axis_access_controller_no_cardholder_available</source>
        <translation type="unfinished">No Cardholders available.</translation>
    </message>
    <message>
        <source>axis_access_controller_no_controller_found</source>
        <translation type="unfinished">No controller was found.</translation>
    </message>
    <message>
        <source>axis_access_controller_no_controller_item_tip</source>
        <translation type="unfinished">Please {0}add{1} a controller.</translation>
    </message>
    <message>
        <source>axis_access_controller_no_door_found</source>
        <translation type="unfinished">No available doors.</translation>
    </message>
    <message>
        <source>axis_access_controller_no_door_user_found</source>
        <translation type="unfinished">No door user was found.</translation>
    </message>
    <message>
        <source>axis_access_controller_no_event</source>
        <translation type="unfinished">No event available</translation>
    </message>
    <message>
        <source>axis_access_controller_no_last_card_info</source>
        <translation type="unfinished">Unable to retrieve last card scan information.</translation>
    </message>
    <message>
        <source>axis_access_controller_no_paired_camera</source>
        <translation type="unfinished">No corresponding camera.</translation>
    </message>
    <message>
        <source>axis_access_controller_no_video_source</source>
        <translation type="unfinished">There is no video source.</translation>
    </message>
    <message>
        <source>axis_access_controller_normal</source>
        <translation type="unfinished">Normal</translation>
    </message>
    <message>
        <source>axis_access_controller_number_only_tip</source>
        <translation type="unfinished">Please enter numbers only.</translation>
    </message>
    <message>
        <source>axis_access_controller_one_time</source>
        <translation type="unfinished">One Time</translation>
    </message>
    <message>
        <source>axis_access_controller_peer_connection</source>
        <translation type="unfinished">Peer connection</translation>
    </message>
    <message>
        <source>axis_access_controller_peer_connection_established</source>
        <translation type="unfinished">Peer connection established</translation>
    </message>
    <message>
        <source>axis_access_controller_peer_connection_lost</source>
        <translation type="unfinished">Connection to the peer controller lost</translation>
    </message>
    <message>
        <source>axis_access_controller_peer_controller</source>
        <translation type="unfinished">Peer controller</translation>
    </message>
    <message>
        <source>axis_access_controller_peer_pairing_failed</source>
        <translation type="unfinished">Pairing with the peer controller failed</translation>
    </message>
    <message>
        <source>axis_access_controller_pin_length_enable_hint</source>
        <translation type="unfinished">PIN length enable</translation>
    </message>
    <message>
        <source>axis_access_controller_pin_length_hint</source>
        <translation type="unfinished">PIN length</translation>
    </message>
    <message>
        <source>axis_access_controller_pin_number</source>
        <translation type="unfinished">PIN</translation>
    </message>
    <message>
        <source>axis_access_controller_reach_sch_limit</source>
        <translation type="unfinished">Reach schedule limit</translation>
    </message>
    <message>
        <source>axis_access_controller_reader</source>
        <translation type="unfinished">Reader</translation>
    </message>
    <message>
        <source>axis_access_controller_recurrence</source>
        <translation type="unfinished">Recurrence</translation>
    </message>
    <message>
        <source>axis_access_controller_related_cam</source>
        <translation type="unfinished">Paired camera:</translation>
    </message>
    <message>
        <source>axis_access_controller_relay_output_state_changed</source>
        <translation type="unfinished">Relay output state changed</translation>
    </message>
    <message>
        <source>axis_access_controller_remote_dev_conn_failed</source>
        <translation type="unfinished">Could not connect to the remote device.</translation>
    </message>
    <message>
        <source>axis_access_controller_remote_dev_conn_status</source>
        <translation type="unfinished">Remote device connection status</translation>
    </message>
    <message>
        <source>axis_access_controller_remote_dev_conn_success</source>
        <translation type="unfinished">Connected to the remote device.</translation>
    </message>
    <message>
        <source>axis_access_controller_replace_exist_cardholdrs</source>
        <translation type="unfinished">Replace existing cardholders</translation>
    </message>
    <message>
        <source>axis_access_controller_replace_exist_cardholdrs_hint</source>
        <translation type="unfinished">Replace exist cardholders</translation>
    </message>
    <message>
        <source>axis_access_controller_retrieve</source>
        <translation type="unfinished">Retrieve</translation>
    </message>
    <message>
        <source>axis_access_controller_retrieve_cardholder_confirm_msg</source>
        <translation type="unfinished">Connection abnormalities occurred on certain access controllers, of which the cardholders cannot be retrieved properly. We recommend checking the connection status of your access controllers first. Are you sure you still want to retrieve cardholders?</translation>
    </message>
    <message>
        <source>axis_access_controller_retrieve_controller_settings</source>
        <translation type="unfinished">Retrieve controller settings</translation>
    </message>
    <message>
        <source>axis_access_controller_retrieve_last_card</source>
        <translation type="unfinished">Retrieve last card scan</translation>
    </message>
    <message>
        <source>axis_access_controller_rex</source>
        <translation type="unfinished">REX</translation>
    </message>
    <message>
        <source>axis_access_controller_rex_sche_by_entrymgr</source>
        <translation type="unfinished">To edit the REX schedule, please go to AXIS Entry Manager.</translation>
    </message>
    <message>
        <source>axis_access_controller_schedule_interval</source>
        <translation type="unfinished">Schedule interval</translation>
    </message>
    <message>
        <source>axis_access_controller_schedule_interval_activate</source>
        <translation type="unfinished">Schedule interval activate</translation>
    </message>
    <message>
        <source>axis_access_controller_schedule_interval_normal</source>
        <translation type="unfinished">Schedule interval normal</translation>
    </message>
    <message>
        <source>axis_access_controller_schedule_pulse</source>
        <translation type="unfinished">Schedule pulse</translation>
    </message>
    <message>
        <source>axis_access_controller_set_relative_video_source</source>
        <translation type="unfinished">Set a paired camera as a video source</translation>
    </message>
    <message>
        <source>axis_access_controller_start_date</source>
        <translation type="unfinished">Effective Date</translation>
    </message>
    <message>
        <source>axis_access_controller_subtraction_schedule</source>
        <translation type="unfinished">Subtraction schedule</translation>
    </message>
    <message>
        <source>axis_access_controller_sync_added_cardholder</source>
        <translation type="unfinished">Sync added cardholder</translation>
    </message>
    <message>
        <source>axis_access_controller_sync_added_door</source>
        <translation type="unfinished">Sync added door</translation>
    </message>
    <message>
        <source>axis_access_controller_sync_deleted_cardholder</source>
        <translation type="unfinished">Sync deleted cardholder</translation>
    </message>
    <message>
        <source>axis_access_controller_sync_deleted_door</source>
        <translation type="unfinished">Sync deleted door</translation>
    </message>
    <message>
        <source>axis_access_controller_system_ready</source>
        <translation type="unfinished">System ready</translation>
    </message>
    <message>
        <source>axis_access_controller_system_unready</source>
        <translation type="unfinished">System unready</translation>
    </message>
    <message>
        <source>axis_access_controller_tip_card_raw</source>
        <translation type="unfinished">The raw and unparsed card data in lowercase hexadecimal format.</translation>
    </message>
    <message>
        <source>axis_access_controller_title</source>
        <translation type="unfinished">Title</translation>
    </message>
    <message>
        <source>axis_access_controller_unknow_controller</source>
        <translation type="unfinished">Unknown Controller</translation>
    </message>
    <message>
        <source>axis_access_controller_unknow_door</source>
        <translation type="unfinished">Unknown Door</translation>
    </message>
    <message>
        <source>axis_access_controller_unknow_schedule</source>
        <translation type="unfinished">Unknown Schedule</translation>
    </message>
    <message>
        <source>axis_access_controller_update_firmware_tip</source>
        <translation type="unfinished">Update firmware</translation>
    </message>
    <message>
        <source>axis_access_controller_user_alarm</source>
        <translation type="unfinished">User alarm</translation>
    </message>
    <message>
        <source>axis_access_controller_user_alarm_interval</source>
        <translation type="unfinished">User alarm interval</translation>
    </message>
    <message>
        <source>axis_access_controller_user_alarm_interval_activate</source>
        <translation type="unfinished">User alarm interval activate</translation>
    </message>
    <message>
        <source>axis_access_controller_user_alarm_interval_normal</source>
        <translation type="unfinished">User alarm interval normal</translation>
    </message>
    <message>
        <source>axis_access_controller_user_alarm_pulse</source>
        <translation type="unfinished">User alarm pulse</translation>
    </message>
    <message>
        <source>axis_access_controller_valid_from</source>
        <translation type="unfinished">Valid from:</translation>
    </message>
    <message>
        <source>axis_access_controller_valid_until</source>
        <translation type="unfinished">Valid until:</translation>
    </message>
    <message>
        <source>axis_access_controller_validation_failed_cardnumber</source>
        <translation type="unfinished">You must enter information for at least one of the following fields: PIN or Card number.</translation>
    </message>
    <message>
        <source>axis_access_controller_validation_failed_credential</source>
        <translation type="unfinished">You must enter information for at least one of the following fields: PIN, Card number, Facility code or Card raw.</translation>
    </message>
    <message>
        <source>axis_access_controller_validation_failed_user_info</source>
        <translation type="unfinished">You must enter information for at least one of the following fields: First name or Last name.</translation>
    </message>
    <message>
        <source>axis_access_controller_virtual_input</source>
        <translation type="unfinished">Virtual input</translation>
    </message>
    <message>
        <source>axis_access_controller_virtual_input_activate</source>
        <translation type="unfinished">Virtual input activate</translation>
    </message>
    <message>
        <source>axis_access_controller_virtual_input_normal</source>
        <translation type="unfinished">Virtual input normal</translation>
    </message>
    <message>
        <source>cam_archiving_alert_archive_version_is_newer</source>
        <translation type="unfinished">This configuration file was exported by a newer version of Tarnwatch and is not compatible with your version.</translation>
    </message>
    <message>
        <source>cam_archiving_alert_rb_version_different</source>
        <translation type="unfinished">This configuration file was exported by a different version of Rigbook and is not compatible with the destination server.</translation>
    </message>
    <message>
        <source>cam_archiving_alert_import_camcap_changed</source>
        <translation type="unfinished">Certain settings of the imported cameras will be modified due to the changes of supported capabilities.</translation>
    </message>
    <message>
        <source>cam_archiving_cam_to_export</source>
        <translation type="unfinished">Cameras to export</translation>
    </message>
    <message>
        <source>cam_archiving_camera_export</source>
        <translation type="unfinished">Export</translation>
    </message>
    <message>
        <source>cam_archiving_camera_import</source>
        <translation type="unfinished">Import</translation>
    </message>
    <message>
        <source>cam_archiving_configuration_archiving</source>
        <translation type="unfinished">Configuration</translation>
    </message>
    <message>
        <source>cam_archiving_export_complete</source>
        <translation type="unfinished">Camera configuration is exported.</translation>
    </message>
    <message>
        <source>cam_archiving_export_dest</source>
        <translation type="unfinished">Destination</translation>
    </message>
    <message>
        <source>cam_archiving_export_dest_describe</source>
        <translation type="unfinished">Destination</translation>
    </message>
    <message>
        <source>cam_archiving_export_fail_folder_deny</source>
        <translation type="unfinished">The export failed: access to the folder was denied.</translation>
    </message>
    <message>
        <source>cam_archiving_export_msg_name_overwrite</source>
        <translation type="unfinished">The configuration name is already in use. Do you want to overwrite it? </translation>
    </message>
    <message>
        <source>cam_archiving_export_name</source>
        <translation type="unfinished">Name</translation>
    </message>
    <message>
        <source>cam_archiving_export_name_describe</source>
        <translation type="unfinished">Name</translation>
    </message>
    <message>
        <source>cam_archiving_export_wizard_camera</source>
        <translation type="unfinished">Select cameras to export configurations</translation>
    </message>
    <message>
        <source>cam_archiving_export_wizard_name</source>
        <translation type="unfinished">Create camera configuration</translation>
    </message>
    <message>
        <source>cam_archiving_import_complete</source>
        <translation type="unfinished">Camera configuration is imported.</translation>
    </message>
    <message>
        <source>cam_archiving_import_fail_folder_deny</source>
        <translation type="unfinished">Fail folder deny</translation>
    </message>
    <message>
        <source>cam_archiving_import_msg_no_select</source>
        <translation type="unfinished">Please select at least one camera to import.</translation>
    </message>
    <message>
        <source>cam_archiving_import_name</source>
        <translation type="unfinished">Name</translation>
    </message>
    <message>
        <source>cam_archiving_import_no_archive</source>
        <translation type="unfinished">No configuration file is found in the shared folder.</translation>
    </message>
    <message>
        <source>cam_archiving_import_select_archive</source>
        <translation type="unfinished">Please select a configuration file to import.</translation>
    </message>
    <message>
        <source>cam_archiving_import_src</source>
        <translation type="unfinished">Source</translation>
    </message>
    <message>
        <source>cam_archiving_import_src_describe</source>
        <translation type="unfinished">Source</translation>
    </message>
    <message>
        <source>cam_archiving_import_wizard_camera</source>
        <translation type="unfinished">Select cameras to import configurations</translation>
    </message>
    <message>
        <source>cam_archiving_import_wizard_title</source>
        <translation type="unfinished">Import camera configuration</translation>
    </message>
    <message>
        <source>cam_archiving_wizard_export</source>
        <translation type="unfinished">Configuration Export Wizard</translation>
    </message>
    <message>
        <source>cam_archiving_wizard_import</source>
        <translation type="unfinished">Configuration Import Wizard</translation>
    </message>
    <message>
        <source>camera_abbre_advanced_continuous_recording</source>
        <translation type="unfinished">Advanced Continuous</translation>
    </message>
    <message>
        <source>camera_abbre_camera_continuous_recording</source>
        <translation type="unfinished">Continuous</translation>
    </message>
    <message>
        <source>camera_abbre_camera_digital_input</source>
        <translation type="unfinished">Digital Input</translation>
    </message>
    <message>
        <source>camera_abbre_camera_edge_recording</source>
        <translation type="unfinished">Edge recording</translation>
    </message>
    <message>
        <source>camera_abbre_camera_external_recording</source>
        <translation type="unfinished">External recording</translation>
    </message>
    <message>
        <source>camera_abbre_camera_io_recording</source>
        <translation type="unfinished">I/O recording</translation>
    </message>
    <message>
        <source>camera_abbre_camera_manual_recording</source>
        <translation type="unfinished">Manual</translation>
    </message>
    <message>
        <source>camera_abbre_camera_motion_and_di_recording</source>
        <translation type="unfinished">Motion and digital input recording</translation>
    </message>
    <message>
        <source>camera_abbre_camera_motion_recording</source>
        <translation type="unfinished">Motion Detection</translation>
    </message>
    <message>
        <source>camera_add_camera</source>
        <translation type="unfinished">Add Camera</translation>
    </message>
    <message>
        <source>camera_add_patrol</source>
        <translation type="unfinished">Patrol</translation>
    </message>
    <message>
        <source>camera_add_preset</source>
        <translation type="unfinished">Preset</translation>
    </message>
    <message>
        <source>camera_advanced_continuous_recording</source>
        <translation type="unfinished">Continuous recording</translation>
    </message>
    <message>
        <source>camera_advanced_continuous_recording_header</source>
        <translation type="unfinished">Advanced Continuous Recording Settings</translation>
    </message>
    <message>
        <source>camera_advanced_continuous_recording_info</source>
        <translation type="unfinished">Continuous recording information</translation>
    </message>
    <message>
        <source>camera_advanced_live_view_minimum_duration_info</source>
        <translation type="unfinished">Live view minimum duration information</translation>
    </message>
    <message>
        <source>camera_advanced_live_view_settings</source>
        <translation type="unfinished">Live view settings</translation>
    </message>
    <message>
        <source>camera_advanced_live_view_settings_header</source>
        <translation type="unfinished">Advanced Live View Settings</translation>
    </message>
    <message>
        <source>camera_advanced_recording</source>
        <translation type="unfinished">Recording</translation>
    </message>
    <message>
        <source>camera_advanced_settings</source>
        <translation type="unfinished">Advanced Settings</translation>
    </message>
    <message>
        <source>camera_advanced_video</source>
        <translation type="unfinished">Video</translation>
    </message>
    <message>
        <source>camera_alert_bitrate_change</source>
        <translation type="unfinished">Bitrate change</translation>
    </message>
    <message>
        <source>camera_alert_bitrate_control_change</source>
        <translation type="unfinished">Bitrate control change</translation>
    </message>
    <message>
        <source>camera_alert_bitrate_range</source>
        <translation type="unfinished">Bitrate range</translation>
    </message>
    <message>
        <source>camera_alert_camera_setting_error</source>
        <translation type="unfinished">The camera settings could not be applied. Please check them and try again.</translation>
    </message>
    <message>
        <source>camera_alert_channel_change</source>
        <translation type="unfinished">Some camera settings may change when switching channels. Are you sure you want to continue?</translation>
    </message>
    <message>
        <source>camera_alert_fov_change</source>
        <translation type="unfinished">Some camera settings might be reset to default when the field of view is changed.</translation>
    </message>
    <message>
        <source>camera_alert_fps_change</source>
        <translation type="unfinished">FPS change</translation>
    </message>
    <message>
        <source>camera_alert_gain_range</source>
        <translation type="unfinished">Gain range</translation>
    </message>
    <message>
        <source>camera_alert_mnttype_change</source>
        <translation type="unfinished">Some camera settings might be modified when the mount type is changed.</translation>
    </message>
    <message>
        <source>camera_alert_model_change</source>
        <translation type="unfinished">Model change</translation>
    </message>
    <message>
        <source>camera_alert_no_camera</source>
        <translation type="unfinished">No camera</translation>
    </message>
    <message>
        <source>camera_alert_no_enable_camera</source>
        <translation type="unfinished">There is no enabled camera.</translation>
    </message>
    <message>
        <source>camera_alert_quality_change</source>
        <translation type="unfinished">Quality change</translation>
    </message>
    <message>
        <source>camera_alert_reach_enabled_max</source>
        <translation type="unfinished">Reach enabled maximum</translation>
    </message>
    <message>
        <source>camera_alert_reach_platform_max</source>
        <translation type="unfinished">Reach platform maximum</translation>
    </message>
    <message>
        <source>camera_alert_resolution_change</source>
        <translation type="unfinished">Resolution change</translation>
    </message>
    <message>
        <source>camera_alert_stream_no_change</source>
        <translation type="unfinished">Stream no change</translation>
    </message>
    <message>
        <source>camera_alert_tv_standard_change</source>
        <translation type="unfinished">Some camera settings might be modified when the TV standard is changed.</translation>
    </message>
    <message>
        <source>camera_alert_video_change</source>
        <translation type="unfinished">Some of camera's settings would be changed once the video format is changed.</translation>
    </message>
    <message>
        <source>camera_all_detections</source>
        <translation type="unfinished">All Detections</translation>
    </message>
    <message>
        <source>camera_all_digital_inputs</source>
        <translation type="unfinished">All Digital Inputs</translation>
    </message>
    <message>
        <source>camera_all_modes</source>
        <translation type="unfinished">All Modes</translation>
    </message>
    <message>
        <source>camera_all_video_settings</source>
        <translation type="unfinished">All video settings</translation>
    </message>
    <message>
        <source>camera_allocation_hint</source>
        <translation type="unfinished">Allocation</translation>
    </message>
    <message>
        <source>camera_analytics_type</source>
        <translation type="unfinished">Live View analytics</translation>
    </message>
    <message>
        <source>camera_apply_camera_confirm</source>
        <translation type="unfinished">The settings will be applied to the selected cameras. Do you want to continue?</translation>
    </message>
    <message>
        <source>camera_apply_on_migrating_cam_warn</source>
        <translation type="unfinished">This action cannot be applied to the cameras still being migrated. Please try again after the migration is completed.</translation>
    </message>
    <message>
        <source>camera_attribute_source</source>
        <translation type="unfinished">Source of Attributes</translation>
    </message>
    <message>
        <source>camera_audio_disable</source>
        <translation type="unfinished">Disable</translation>
    </message>
    <message>
        <source>camera_audio_output</source>
        <translation type="unfinished">Audio output</translation>
    </message>
    <message>
        <source>camera_audio_pattern</source>
        <translation type="unfinished">Audio pattern</translation>
    </message>
    <message>
        <source>camera_audio_track</source>
        <translation type="unfinished">Audio track</translation>
    </message>
    <message>
        <source>camera_auto_adjust_live_profile</source>
        <translation type="unfinished">Automatically adjust stream profile according to display size</translation>
    </message>
    <message>
        <source>camera_auto_obj_tracking</source>
        <translation type="unfinished">Auto obj tracking</translation>
    </message>
    <message>
        <source>camera_auto_pan_init_pos</source>
        <translation type="unfinished">Initial Position of Auto Pan</translation>
    </message>
    <message>
        <source>camera_auto_pan_pre_sleep_time</source>
        <translation type="unfinished">Idle time before auto pan</translation>
    </message>
    <message>
        <source>camera_auto_pan_pre_sleep_time_info</source>
        <translation type="unfinished">After the last move by hand, the camera waits this long before auto pan starts again.</translation>
    </message>
    <message>
        <source>camera_average_bitrate</source>
        <translation type="unfinished">Average bitrate</translation>
    </message>
    <message>
        <source>camera_bad_multicast_port_tip</source>
        <translation type="unfinished">The port number must be an even number between 10000 and 65534. The audio port cannot be the same as video port.</translation>
    </message>
    <message>
        <source>camera_batch_add_batch</source>
        <translation type="unfinished">Add Batch</translation>
    </message>
    <message>
        <source>camera_batch_add_manually</source>
        <translation type="unfinished">Add manually</translation>
    </message>
    <message>
        <source>camera_batch_apply_default</source>
        <translation type="unfinished">Apply default</translation>
    </message>
    <message>
        <source>camera_batch_attributelist_page_tip</source>
        <translation type="unfinished">Select the settings to apply to the cameras.</translation>
    </message>
    <message>
        <source>camera_batch_batch_add_select_edit_camera</source>
        <translation type="unfinished">Batch add select edit camera</translation>
    </message>
    <message>
        <source>camera_batch_batch_add_server_auth_naming</source>
        <translation type="unfinished">Batch add server authentication naming</translation>
    </message>
    <message>
        <source>camera_batch_batch_add_welcome_desc</source>
        <translation type="unfinished">Batch add welcome</translation>
    </message>
    <message>
        <source>camera_batch_batch_add_welcome_header</source>
        <translation type="unfinished">Batch add welcome</translation>
    </message>
    <message>
        <source>camera_batch_batch_edit</source>
        <translation type="unfinished">Edit batch</translation>
    </message>
    <message>
        <source>camera_batch_batch_edit_welcome_desc</source>
        <translation type="unfinished">Batch edit welcome</translation>
    </message>
    <message>
        <source>camera_batch_batch_edit_welcome_header</source>
        <translation type="unfinished">Batch edit welcome</translation>
    </message>
    <message>
        <source>camera_batch_camera_batch_add</source>
        <translation type="unfinished">Camera batch add</translation>
    </message>
    <message>
        <source>camera_batch_camera_batch_edit</source>
        <translation type="unfinished">Camera batch edit</translation>
    </message>
    <message>
        <source>camera_batch_camera_error_auth</source>
        <translation type="unfinished">Some of the selected cameras could not be verified with their user name and password. Do you want to edit their settings now?</translation>
    </message>
    <message>
        <source>camera_batch_camera_name</source>
        <translation type="unfinished">Camera name</translation>
    </message>
    <message>
        <source>camera_batch_camlist_header</source>
        <translation type="unfinished">Camera List</translation>
    </message>
    <message>
        <source>camera_batch_camlist_page_tip</source>
        <translation type="unfinished">Select the cameras to apply the settings to.</translation>
    </message>
    <message>
        <source>camera_batch_default_naming</source>
        <translation type="unfinished">Default naming</translation>
    </message>
    <message>
        <source>camera_batch_default_password</source>
        <translation type="unfinished">Default password</translation>
    </message>
    <message>
        <source>camera_batch_default_username</source>
        <translation type="unfinished">Default user name</translation>
    </message>
    <message>
        <source>camera_batch_duplicate_folder_name</source>
        <translation type="unfinished">The name [{0}] has existed. Please enter another name or select another recording storage.</translation>
    </message>
    <message>
        <source>camera_batch_duplicate_name</source>
        <translation type="unfinished">Two or more of the selected cameras have the same name. Please give each camera its own name.</translation>
    </message>
    <message>
        <source>camera_batch_edit_naming_rule</source>
        <translation type="unfinished">Edit naming rule</translation>
    </message>
    <message>
        <source>camera_batch_failed_verify_camera</source>
        <translation type="unfinished">The camera could not be verified.</translation>
    </message>
    <message>
        <source>camera_batch_msg_no_select_camera</source>
        <translation type="unfinished">No select camera</translation>
    </message>
    <message>
        <source>camera_batch_must_sel_cam_to_add</source>
        <translation type="unfinished">Please select at least one camera to add.</translation>
    </message>
    <message>
        <source>camera_batch_naming_prefix</source>
        <translation type="unfinished">Custom prefix</translation>
    </message>
    <message>
        <source>camera_batch_naming_rule_model</source>
        <translation type="unfinished">Model-No.</translation>
    </message>
    <message>
        <source>camera_batch_naming_rule_prefix</source>
        <translation type="unfinished">Prefix-No.</translation>
    </message>
    <message>
        <source>camera_batch_no_sel_attribute_tip</source>
        <translation type="unfinished">Please select at least one attribute.</translation>
    </message>
    <message>
        <source>camera_batch_pending_verification</source>
        <translation type="unfinished">Pending</translation>
    </message>
    <message>
        <source>camera_batch_select_add_camera</source>
        <translation type="unfinished">Select Cameras to Add</translation>
    </message>
    <message>
        <source>camera_batch_select_cam_upper_bound</source>
        <translation type="unfinished">Select camera upper bound</translation>
    </message>
    <message>
        <source>camera_batch_select_camera</source>
        <translation type="unfinished">Select camera</translation>
    </message>
    <message>
        <source>camera_batch_select_edit_camera</source>
        <translation type="unfinished">Select edit camera</translation>
    </message>
    <message>
        <source>camera_batch_select_edit_model</source>
        <translation type="unfinished">Select Camera Model</translation>
    </message>
    <message>
        <source>camera_batch_verified</source>
        <translation type="unfinished">Verified</translation>
    </message>
    <message>
        <source>camera_batch_verify</source>
        <translation type="unfinished">Verify</translation>
    </message>
    <message>
        <source>camera_batch_verify_sel_cameras</source>
        <translation type="unfinished">Verify select cameras</translation>
    </message>
    <message>
        <source>camera_bitrate</source>
        <translation type="unfinished">Bitrate</translation>
    </message>
    <message>
        <source>camera_bitrate_control</source>
        <translation type="unfinished">Bitrate control</translation>
    </message>
    <message>
        <source>camera_by_camera</source>
        <translation type="unfinished">By camera</translation>
    </message>
    <message>
        <source>camera_by_camera_settings</source>
        <translation type="unfinished">By camera settings</translation>
    </message>
    <message>
        <source>camera_by_tarnwatch</source>
        <translation type="unfinished">By Tarnwatch</translation>
    </message>
    <message>
        <source>camera_cam_cap_err_host</source>
        <translation type="unfinished">Failed to connect to the camera. Either the IP address / port number of your IP camera is incorrect, or your camera is not ONVIF compatible.</translation>
    </message>
    <message>
        <source>camera_cam_cap_error</source>
        <translation type="unfinished">Failed to load camera capabilities values.</translation>
    </message>
    <message>
        <source>camera_cam_cap_load</source>
        <translation type="unfinished">Successfully loaded camera capabilities values.</translation>
    </message>
    <message>
        <source>camera_cam_cap_newcap_load</source>
        <translation type="unfinished">Newcap load</translation>
    </message>
    <message>
        <source>camera_cam_cap_newly_load</source>
        <translation type="unfinished">Different camera detected. Would you like to load camera capability values again?</translation>
    </message>
    <message>
        <source>camera_cam_cap_nochange</source>
        <translation type="unfinished">Camera capability was not changed.</translation>
    </message>
    <message>
        <source>camera_cam_cap_renew</source>
        <translation type="unfinished">Load Capability</translation>
    </message>
    <message>
        <source>camera_cam_cap_unsupport</source>
        <translation type="unfinished">This camera cannot be supported by PSIA or ONVIF.</translation>
    </message>
    <message>
        <source>camera_cam_param_auto</source>
        <translation type="unfinished">Auto</translation>
    </message>
    <message>
        <source>camera_cam_param_bottom</source>
        <translation type="unfinished">Bottom</translation>
    </message>
    <message>
        <source>camera_cam_param_bottom_left</source>
        <translation type="unfinished">Bottom-left</translation>
    </message>
    <message>
        <source>camera_cam_param_bottom_right</source>
        <translation type="unfinished">Bottom-right</translation>
    </message>
    <message>
        <source>camera_cam_param_date</source>
        <translation type="unfinished">Date</translation>
    </message>
    <message>
        <source>camera_cam_param_date_time</source>
        <translation type="unfinished">Date &amp; Time</translation>
    </message>
    <message>
        <source>camera_cam_param_day</source>
        <translation type="unfinished">Day</translation>
    </message>
    <message>
        <source>camera_cam_param_day_night_mode</source>
        <translation type="unfinished">Day/Night mode</translation>
    </message>
    <message>
        <source>camera_cam_param_day_time</source>
        <translation type="unfinished">Schedule (Day)</translation>
    </message>
    <message>
        <source>camera_cam_param_disable</source>
        <translation type="unfinished">Disable</translation>
    </message>
    <message>
        <source>camera_cam_param_enable</source>
        <translation type="unfinished">Enable</translation>
    </message>
    <message>
        <source>camera_cam_param_enable_force_restart</source>
        <translation type="unfinished">Enable camera force restart</translation>
    </message>
    <message>
        <source>camera_cam_param_exposure_control</source>
        <translation type="unfinished">Exposure control</translation>
    </message>
    <message>
        <source>camera_cam_param_exposure_mode</source>
        <translation type="unfinished">Exposure Mode</translation>
    </message>
    <message>
        <source>camera_cam_param_flicker_free_50</source>
        <translation type="unfinished">Flicker-free 50Hz</translation>
    </message>
    <message>
        <source>camera_cam_param_flicker_free_60</source>
        <translation type="unfinished">Flicker-free 60Hz</translation>
    </message>
    <message>
        <source>camera_cam_param_force_restart_day</source>
        <translation type="unfinished">Act every (days)</translation>
    </message>
    <message>
        <source>camera_cam_param_force_restart_info</source>
        <translation type="unfinished">You can try to enable the force restart feature to avoid your camera from becoming irresponsive or unable to transfer video streams when placed for a period of time. Note: Your camera will be temporarily out of service during the restart.</translation>
    </message>
    <message>
        <source>camera_cam_param_format</source>
        <translation type="unfinished">Format</translation>
    </message>
    <message>
        <source>camera_cam_param_hold_current</source>
        <translation type="unfinished">Hold current</translation>
    </message>
    <message>
        <source>camera_cam_param_night</source>
        <translation type="unfinished">Night</translation>
    </message>
    <message>
        <source>camera_cam_param_no_artificial_light</source>
        <translation type="unfinished">No artificial light</translation>
    </message>
    <message>
        <source>camera_cam_param_osd_overlap</source>
        <translation type="unfinished">On-Screen Display</translation>
    </message>
    <message>
        <source>camera_cam_param_outdoor</source>
        <translation type="unfinished">Outdoor</translation>
    </message>
    <message>
        <source>camera_cam_param_position</source>
        <translation type="unfinished">Position</translation>
    </message>
    <message>
        <source>camera_cam_param_schedule</source>
        <translation type="unfinished">Schedule</translation>
    </message>
    <message>
        <source>camera_cam_param_text</source>
        <translation type="unfinished">Text</translation>
    </message>
    <message>
        <source>camera_cam_param_time</source>
        <translation type="unfinished">Time</translation>
    </message>
    <message>
        <source>camera_cam_param_time_server</source>
        <translation type="unfinished">Network time server</translation>
    </message>
    <message>
        <source>camera_cam_param_time_stamp</source>
        <translation type="unfinished">Timestamp</translation>
    </message>
    <message>
        <source>camera_cam_param_time_sync</source>
        <translation type="unfinished">Time Synchronization</translation>
    </message>
    <message>
        <source>camera_cam_param_top</source>
        <translation type="unfinished">Top</translation>
    </message>
    <message>
        <source>camera_cam_param_top_left</source>
        <translation type="unfinished">Top-left</translation>
    </message>
    <message>
        <source>camera_cam_param_top_right</source>
        <translation type="unfinished">Top-right</translation>
    </message>
    <message>
        <source>camera_cam_param_vdo_flip</source>
        <translation type="unfinished">Flip</translation>
    </message>
    <message>
        <source>camera_cam_param_vdo_mirror</source>
        <translation type="unfinished">Mirror</translation>
    </message>
    <message>
        <source>camera_cam_param_vdo_orientation</source>
        <translation type="unfinished">Video Orientation</translation>
    </message>
    <message>
        <source>camera_cam_param_vdo_rotation</source>
        <translation type="unfinished">Rotate</translation>
    </message>
    <message>
        <source>camera_cam_rec_storage_removed</source>
        <translation type="unfinished">Storage unavailable</translation>
    </message>
    <message>
        <source>camera_cam_rec_storage_removed_msg</source>
        <translation type="unfinished">The recording storage of {0} camera(s) has been removed, so they are not recording.</translation>
    </message>
    <message>
        <source>camera_cam_stm_cap_note</source>
        <translation type="unfinished">Stream cap</translation>
    </message>
    <message>
        <source>camera_cam_support_multi_ch</source>
        <translation type="unfinished">This device supports multiple video channels. You have currently selected channel 1 for this device, do you want to modify?</translation>
    </message>
    <message>
        <source>camera_camera_actrule_recording</source>
        <translation type="unfinished">Action Rule Recording</translation>
    </message>
    <message>
        <source>camera_camera_advanced</source>
        <translation type="unfinished">Advanced</translation>
    </message>
    <message>
        <source>camera_camera_advanced_mod</source>
        <translation type="unfinished">Advanced mod</translation>
    </message>
    <message>
        <source>camera_camera_align_name</source>
        <translation type="unfinished">Same as the camera's name</translation>
    </message>
    <message>
        <source>camera_camera_all</source>
        <translation type="unfinished">All</translation>
    </message>
    <message>
        <source>camera_camera_analytics_recording</source>
        <translation type="unfinished">Analytics recording</translation>
    </message>
    <message>
        <source>camera_camera_attr_channel</source>
        <translation type="unfinished">Video channel</translation>
    </message>
    <message>
        <source>camera_camera_attr_firmware</source>
        <translation type="unfinished">Firmware</translation>
    </message>
    <message>
        <source>camera_camera_attr_fps</source>
        <translation type="unfinished">Frame rate (FPS)</translation>
    </message>
    <message>
        <source>camera_camera_attr_ip</source>
        <translation type="unfinished">IP address</translation>
    </message>
    <message>
        <source>camera_camera_attr_mac</source>
        <translation type="unfinished">MAC Address</translation>
    </message>
    <message>
        <source>camera_camera_attr_model</source>
        <translation type="unfinished">Camera model</translation>
    </message>
    <message>
        <source>camera_camera_attr_model_name</source>
        <translation type="unfinished">Model</translation>
    </message>
    <message>
        <source>camera_camera_attr_name</source>
        <translation type="unfinished">Name</translation>
    </message>
    <message>
        <source>camera_camera_attr_password</source>
        <translation type="unfinished">Password</translation>
    </message>
    <message>
        <source>camera_camera_attr_path</source>
        <translation type="unfinished">Source path</translation>
    </message>
    <message>
        <source>camera_camera_attr_port</source>
        <translation type="unfinished">Port</translation>
    </message>
    <message>
        <source>camera_camera_attr_quality</source>
        <translation type="unfinished">Image quality</translation>
    </message>
    <message>
        <source>camera_camera_attr_quality_highest</source>
        <translation type="unfinished">(Highest)</translation>
    </message>
    <message>
        <source>camera_camera_attr_quality_lowest</source>
        <translation type="unfinished">(Lowest)</translation>
    </message>
    <message>
        <source>camera_camera_attr_resolution</source>
        <translation type="unfinished">Resolution</translation>
    </message>
    <message>
        <source>camera_camera_attr_rtsp_port</source>
        <translation type="unfinished">RTSP port</translation>
    </message>
    <message>
        <source>camera_camera_attr_streaming_type</source>
        <translation type="unfinished">Streaming type</translation>
    </message>
    <message>
        <source>camera_camera_attr_user</source>
        <translation type="unfinished">Username</translation>
    </message>
    <message>
        <source>camera_camera_attr_vendor</source>
        <translation type="unfinished">Brand</translation>
    </message>
    <message>
        <source>camera_camera_attr_video_type</source>
        <translation type="unfinished">Video format</translation>
    </message>
    <message>
        <source>camera_camera_audio</source>
        <translation type="unfinished">Audio</translation>
    </message>
    <message>
        <source>camera_camera_audio_format</source>
        <translation type="unfinished">Audio format</translation>
    </message>
    <message>
        <source>camera_camera_auto_search_btn</source>
        <translation type="unfinished">Auto search button</translation>
    </message>
    <message>
        <source>camera_camera_autosearch_fail_msg</source>
        <translation type="unfinished">Camera search failed. Please check the network setting, or try again later.</translation>
    </message>
    <message>
        <source>camera_camera_autosearch_stopping</source>
        <translation type="unfinished">Auto search stopping</translation>
    </message>
    <message>
        <source>camera_camera_autosearch_title</source>
        <translation type="unfinished">Camera search result</translation>
    </message>
    <message>
        <source>camera_camera_cannot_enable</source>
        <translation type="unfinished">Cannot enable</translation>
    </message>
    <message>
        <source>camera_camera_compatible_firmware_hint</source>
        <translation type="unfinished">Compatible firmware</translation>
    </message>
    <message>
        <source>camera_camera_continuous_recording</source>
        <translation type="unfinished">Continuous Recording</translation>
    </message>
    <message>
        <source>camera_camera_custom_recording</source>
        <translation type="unfinished">Custom recording</translation>
    </message>
    <message>
        <source>camera_camera_default_path</source>
        <translation type="unfinished">Use default video path</translation>
    </message>
    <message>
        <source>camera_camera_define_motion_area</source>
        <translation type="unfinished">Define motion area</translation>
    </message>
    <message>
        <source>camera_camera_del_deleted_camera</source>
        <translation type="unfinished">Deleting the selected camera(s) will also delete video recording(s) from the camera(s). Are you sure you want to continue?</translation>
    </message>
    <message>
        <source>camera_camera_del_deleted_camera_tip</source>
        <translation type="unfinished">Delete deleted camera</translation>
    </message>
    <message>
        <source>camera_camera_del_keep_all</source>
        <translation type="unfinished">Delete keep all</translation>
    </message>
    <message>
        <source>camera_camera_del_keep_event</source>
        <translation type="unfinished">Keep all recorded files</translation>
    </message>
    <message>
        <source>camera_camera_del_remove_all</source>
        <translation type="unfinished">Delete remove all</translation>
    </message>
    <message>
        <source>camera_camera_del_remove_event</source>
        <translation type="unfinished">Remove all recorded files (including locked items)</translation>
    </message>
    <message>
        <source>camera_camera_del_warning</source>
        <translation type="unfinished">Are you sure you want to delete the selected camera(s)?</translation>
    </message>
    <message>
        <source>camera_camera_deleted</source>
        <translation type="unfinished">Deleted</translation>
    </message>
    <message>
        <source>camera_camera_device</source>
        <translation type="unfinished">Information</translation>
    </message>
    <message>
        <source>camera_camera_di_recording</source>
        <translation type="unfinished">Digital input recording</translation>
    </message>
    <message>
        <source>camera_camera_directory_repetition</source>
        <translation type="unfinished">Directory repetition</translation>
    </message>
    <message>
        <source>camera_camera_edge_recording</source>
        <translation type="unfinished">Edge Storage Recording</translation>
    </message>
    <message>
        <source>camera_camera_enable_now</source>
        <translation type="unfinished">Enable now</translation>
    </message>
    <message>
        <source>camera_camera_enable_quota</source>
        <translation type="unfinished">Enable quota</translation>
    </message>
    <message>
        <source>camera_camera_event_folder</source>
        <translation type="unfinished">Recording archive folder</translation>
    </message>
    <message>
        <source>camera_camera_event_folder_custom</source>
        <translation type="unfinished">Customize archive folder name</translation>
    </message>
    <message>
        <source>camera_camera_event_history</source>
        <translation type="unfinished">Event history</translation>
    </message>
    <message>
        <source>camera_camera_event_objsize</source>
        <translation type="unfinished">Event objsize</translation>
    </message>
    <message>
        <source>camera_camera_event_percentage</source>
        <translation type="unfinished">Event percentage</translation>
    </message>
    <message>
        <source>camera_camera_event_threshold</source>
        <translation type="unfinished">Event threshold</translation>
    </message>
    <message>
        <source>camera_camera_external_recording</source>
        <translation type="unfinished">External recording</translation>
    </message>
    <message>
        <source>camera_camera_field_disable_msg</source>
        <translation type="unfinished">(Same with camera setting)</translation>
    </message>
    <message>
        <source>camera_camera_file_prefix</source>
        <translation type="unfinished">File prefix</translation>
    </message>
    <message>
        <source>camera_camera_file_prefix_custom</source>
        <translation type="unfinished">Customize file name prefix</translation>
    </message>
    <message>
        <source>camera_camera_file_rotation</source>
        <translation type="unfinished">File rotation</translation>
    </message>
    <message>
        <source>camera_camera_finish_edit</source>
        <translation type="unfinished">Finish edit</translation>
    </message>
    <message>
        <source>camera_camera_force_restart</source>
        <translation type="unfinished">Force Restart</translation>
    </message>
    <message>
        <source>camera_camera_frame</source>
        <translation type="unfinished">Frame</translation>
    </message>
    <message>
        <source>camera_camera_guard</source>
        <translation type="unfinished">Guard</translation>
    </message>
    <message>
        <source>camera_camera_guard_cycle</source>
        <translation type="unfinished">Guard cycle</translation>
    </message>
    <message>
        <source>camera_camera_guard_dlg_alert_disconnect</source>
        <translation type="unfinished">Guard dialog alert disconnect</translation>
    </message>
    <message>
        <source>camera_camera_guard_interval</source>
        <translation type="unfinished">Guard interval</translation>
    </message>
    <message>
        <source>camera_camera_guard_select_patrol</source>
        <translation type="unfinished">Guard select patrol</translation>
    </message>
    <message>
        <source>camera_camera_io_recording</source>
        <translation type="unfinished">I/O recording</translation>
    </message>
    <message>
        <source>camera_camera_ip_port_repetition</source>
        <translation type="unfinished">This IP address and port have been used. Please enter new IP address or port.</translation>
    </message>
    <message>
        <source>camera_camera_keep</source>
        <translation type="unfinished">Keep</translation>
    </message>
    <message>
        <source>camera_camera_liveview_all</source>
        <translation type="unfinished">Live view all</translation>
    </message>
    <message>
        <source>camera_camera_liveview_setting</source>
        <translation type="unfinished">Live view setting</translation>
    </message>
    <message>
        <source>camera_camera_manual_recording</source>
        <translation type="unfinished">Manual recording</translation>
    </message>
    <message>
        <source>camera_camera_manual_recording_header</source>
        <translation type="unfinished">Manual recording</translation>
    </message>
    <message>
        <source>camera_camera_media</source>
        <translation type="unfinished">Media</translation>
    </message>
    <message>
        <source>camera_camera_mgr</source>
        <translation type="unfinished">Manage</translation>
    </message>
    <message>
        <source>camera_camera_migrate_desc</source>
        <translation type="unfinished">What would you like to do with the recordings after camera migration?</translation>
    </message>
    <message>
        <source>camera_camera_migrate_desc_tip</source>
        <translation type="unfinished">Migrate</translation>
    </message>
    <message>
        <source>camera_camera_mobile_setting</source>
        <translation type="unfinished">Mobile setting</translation>
    </message>
    <message>
        <source>camera_camera_mobile_setting_header</source>
        <translation type="unfinished">Mobile Settings</translation>
    </message>
    <message>
        <source>camera_camera_model_selection</source>
        <translation type="unfinished">Setup</translation>
    </message>
    <message>
        <source>camera_camera_model_u_define</source>
        <translation type="unfinished">User Define</translation>
    </message>
    <message>
        <source>camera_camera_motion_and_di_recording</source>
        <translation type="unfinished">Motion and digital input recording</translation>
    </message>
    <message>
        <source>camera_camera_motion_apply</source>
        <translation type="unfinished">Motion apply</translation>
    </message>
    <message>
        <source>camera_camera_motion_area</source>
        <translation type="unfinished">Motion area</translation>
    </message>
    <message>
        <source>camera_camera_motion_detection</source>
        <translation type="unfinished">Motion detection</translation>
    </message>
    <message>
        <source>camera_camera_motion_leverage_camera</source>
        <translation type="unfinished">Motion leverage camera</translation>
    </message>
    <message>
        <source>camera_camera_motion_recording</source>
        <translation type="unfinished">Motion recording</translation>
    </message>
    <message>
        <source>camera_camera_motion_tarnwatch</source>
        <translation type="unfinished">Motion Tarnwatch</translation>
    </message>
    <message>
        <source>camera_camera_name</source>
        <translation type="unfinished">Name</translation>
    </message>
    <message>
        <source>camera_camera_name_repetition</source>
        <translation type="unfinished">This name has been used. Please enter another one.</translation>
    </message>
    <message>
        <source>camera_camera_new</source>
        <translation type="unfinished">Add Camera Wizard</translation>
    </message>
    <message>
        <source>camera_camera_new_desc</source>
        <translation type="unfinished">Select a setup mode</translation>
    </message>
    <message>
        <source>camera_camera_no_recording</source>
        <translation type="unfinished">Delete</translation>
    </message>
    <message>
        <source>camera_camera_number</source>
        <translation type="unfinished">Number</translation>
    </message>
    <message>
        <source>camera_camera_one_step</source>
        <translation type="unfinished">Quick Setup</translation>
    </message>
    <message>
        <source>camera_camera_one_step_desc</source>
        <translation type="unfinished">One step</translation>
    </message>
    <message>
        <source>camera_camera_option</source>
        <translation type="unfinished">Option</translation>
    </message>
    <message>
        <source>camera_camera_parameters</source>
        <translation type="unfinished">Parameters</translation>
    </message>
    <message>
        <source>camera_camera_patrol</source>
        <translation type="unfinished">Patrol</translation>
    </message>
    <message>
        <source>camera_camera_patrol_alert_exceed</source>
        <translation type="unfinished">Patrol alert exceed</translation>
    </message>
    <message>
        <source>camera_camera_patrol_alert_name_empty</source>
        <translation type="unfinished">Please enter a name for the patrol.</translation>
    </message>
    <message>
        <source>camera_camera_patrol_alert_preset_exceed</source>
        <translation type="unfinished">The patrol holds the most presets it can.</translation>
    </message>
    <message>
        <source>camera_camera_patrol_confirm_delete</source>
        <translation type="unfinished">Are you sure you want to delete the selected patrol(s)?</translation>
    </message>
    <message>
        <source>camera_camera_patrol_preset_confirm_delete</source>
        <translation type="unfinished">Are you sure you want to remove the selected preset from the patrol?</translation>
    </message>
    <message>
        <source>camera_camera_patrol_preset_dialog_title</source>
        <translation type="unfinished">Patrol preset dialog</translation>
    </message>
    <message>
        <source>camera_camera_patrol_preset_list</source>
        <translation type="unfinished">Patrol preset list</translation>
    </message>
    <message>
        <source>camera_camera_patrol_stay_time</source>
        <translation type="unfinished">Patrol stay time</translation>
    </message>
    <message>
        <source>camera_camera_postrecording_time</source>
        <translation type="unfinished">Post-recording time (sec.)</translation>
    </message>
    <message>
        <source>camera_camera_prerecording_time</source>
        <translation type="unfinished">Pre-recording time (sec.)</translation>
    </message>
    <message>
        <source>camera_camera_preset</source>
        <translation type="unfinished">Preset</translation>
    </message>
    <message>
        <source>camera_camera_preset_alert_exceed</source>
        <translation type="unfinished">The camera holds the most presets it can. Delete a preset before adding another.</translation>
    </message>
    <message>
        <source>camera_camera_preset_alert_name_empty</source>
        <translation type="unfinished">Preset alert name empty</translation>
    </message>
    <message>
        <source>camera_camera_preset_confirm_delete</source>
        <translation type="unfinished">Are you sure you want to delete the selected preset?</translation>
    </message>
    <message>
        <source>camera_camera_preset_num_remind</source>
        <translation type="unfinished">The number of presets that the camera supports has been reached.</translation>
    </message>
    <message>
        <source>camera_camera_preview</source>
        <translation type="unfinished">Preview</translation>
    </message>
    <message>
        <source>camera_camera_protocol</source>
        <translation type="unfinished">Protocol</translation>
    </message>
    <message>
        <source>camera_camera_protocol_onvif</source>
        <translation type="unfinished">General Interface (ONVIF)</translation>
    </message>
    <message>
        <source>camera_camera_protocol_upnp</source>
        <translation type="unfinished">Ulvomark Supported Cameras</translation>
    </message>
    <message>
        <source>camera_camera_px</source>
        <translation type="unfinished">Px</translation>
    </message>
    <message>
        <source>camera_camera_quota</source>
        <translation type="unfinished">Quota</translation>
    </message>
    <message>
        <source>camera_camera_record</source>
        <translation type="unfinished">Record</translation>
    </message>
    <message>
        <source>camera_camera_record_codec</source>
        <translation type="unfinished">Record codec</translation>
    </message>
    <message>
        <source>camera_camera_record_setting</source>
        <translation type="unfinished">Record setting</translation>
    </message>
    <message>
        <source>camera_camera_recording</source>
        <translation type="unfinished">Recording Archives</translation>
    </message>
    <message>
        <source>camera_camera_restart_immediately</source>
        <translation type="unfinished">Restart Now</translation>
    </message>
    <message>
        <source>camera_camera_rotate_by_date</source>
        <translation type="unfinished">Keep the files within</translation>
    </message>
    <message>
        <source>camera_camera_rotate_by_space</source>
        <translation type="unfinished">Limit the archive folder up to</translation>
    </message>
    <message>
        <source>camera_camera_rotate_days</source>
        <translation type="unfinished">days</translation>
    </message>
    <message>
        <source>camera_camera_schedule</source>
        <translation type="unfinished">Schedule</translation>
    </message>
    <message>
        <source>camera_camera_search_btn</source>
        <translation type="unfinished">Search</translation>
    </message>
    <message>
        <source>camera_camera_select_protocol</source>
        <translation type="unfinished">Select protocol</translation>
    </message>
    <message>
        <source>camera_camera_select_vendor</source>
        <translation type="unfinished">Please select</translation>
    </message>
    <message>
        <source>camera_camera_sensitivity</source>
        <translation type="unfinished">Sensitivity</translation>
    </message>
    <message>
        <source>camera_camera_setting</source>
        <translation type="unfinished">Camera Settings</translation>
    </message>
    <message>
        <source>camera_camera_setting_tip</source>
        <translation type="unfinished">Please go to Event Detection to check camera detection settings.</translation>
    </message>
    <message>
        <source>camera_camera_setup_now</source>
        <translation type="unfinished">Setup now</translation>
    </message>
    <message>
        <source>camera_camera_stop_preview</source>
        <translation type="unfinished">Stop preview</translation>
    </message>
    <message>
        <source>camera_camera_storage</source>
        <translation type="unfinished">Storage</translation>
    </message>
    <message>
        <source>camera_camera_storage_setting</source>
        <translation type="unfinished">Storage Settings</translation>
    </message>
    <message>
        <source>camera_camera_summary_folder</source>
        <translation type="unfinished">Summary folder</translation>
    </message>
    <message>
        <source>camera_camera_summary_fps</source>
        <translation type="unfinished">Summary FPS</translation>
    </message>
    <message>
        <source>camera_camera_summary_prefix</source>
        <translation type="unfinished">Summary prefix</translation>
    </message>
    <message>
        <source>camera_camera_summary_rot_date</source>
        <translation type="unfinished">Summary rotation date</translation>
    </message>
    <message>
        <source>camera_camera_summary_rot_space</source>
        <translation type="unfinished">Summary rotation space</translation>
    </message>
    <message>
        <source>camera_camera_summary_sensitivity</source>
        <translation type="unfinished">Summary sensitivity</translation>
    </message>
    <message>
        <source>camera_camera_summary_title</source>
        <translation type="unfinished">Summary</translation>
    </message>
    <message>
        <source>camera_camera_test</source>
        <translation type="unfinished">Test Connection</translation>
    </message>
    <message>
        <source>camera_camera_type</source>
        <translation type="unfinished">Type</translation>
    </message>
    <message>
        <source>camera_camera_video</source>
        <translation type="unfinished">Video</translation>
    </message>
    <message>
        <source>camera_camera_wizard</source>
        <translation type="unfinished">Complete Setup</translation>
    </message>
    <message>
        <source>camera_camera_wizard_desc</source>
        <translation type="unfinished">Wizard</translation>
    </message>
    <message>
        <source>camera_camera_wizard_welcome_desc</source>
        <translation type="unfinished">Wizard welcome</translation>
    </message>
    <message>
        <source>camera_camera_wizard_welcome_header</source>
        <translation type="unfinished">Wizard welcome</translation>
    </message>
    <message>
        <source>camera_categ_fix_camera</source>
        <translation type="unfinished">Fixed Camera</translation>
    </message>
    <message>
        <source>camera_categ_intercom_camera</source>
        <translation type="unfinished">Intercom camera</translation>
    </message>
    <message>
        <source>camera_categ_multi_lens_camera</source>
        <translation type="unfinished">Multiple Lens Camera</translation>
    </message>
    <message>
        <source>camera_categ_panoramic_camera</source>
        <translation type="unfinished">Panoramic Camera</translation>
    </message>
    <message>
        <source>camera_categ_ptz_camera</source>
        <translation type="unfinished">PTZ Camera</translation>
    </message>
    <message>
        <source>camera_categ_video_server</source>
        <translation type="unfinished">Video server</translation>
    </message>
    <message>
        <source>camera_cbr</source>
        <translation type="unfinished">Constant</translation>
    </message>
    <message>
        <source>camera_ceiling</source>
        <translation type="unfinished">Ceiling mount</translation>
    </message>
    <message>
        <source>camera_codec_optimization</source>
        <translation type="unfinished">Codec optimization</translation>
    </message>
    <message>
        <source>camera_codec_optimization_apply</source>
        <translation type="unfinished">Customize codec optimization</translation>
    </message>
    <message>
        <source>camera_codec_optimization_extreme</source>
        <translation type="unfinished">Extreme</translation>
    </message>
    <message>
        <source>camera_codec_optimization_high</source>
        <translation type="unfinished">High</translation>
    </message>
    <message>
        <source>camera_codec_optimization_low</source>
        <translation type="unfinished">Low</translation>
    </message>
    <message>
        <source>camera_codec_optimization_medium</source>
        <translation type="unfinished">Medium</translation>
    </message>
    <message>
        <source>camera_confirm_device_setting</source>
        <translation type="unfinished">The camera keeps the settings made on the device itself; Tarnwatch does not change them.</translation>
    </message>
    <message>
        <source>camera_confirm_empty_account</source>
        <translation type="unfinished">The user name or password is empty. Do you want to continue?</translation>
    </message>
    <message>
        <source>camera_confirm_enablecamera</source>
        <translation type="unfinished">Do you want to enable the camera now?</translation>
    </message>
    <message>
        <source>camera_confirm_repeat_cam_ipport_edit</source>
        <translation type="unfinished">The settings will be applied to all cameras with the same IP address and the cameras might be restarted as a result. Are you sure you want to continue?</translation>
    </message>
    <message>
        <source>camera_confirm_setupcamera</source>
        <translation type="unfinished">Do you want to set up the camera now?</translation>
    </message>
    <message>
        <source>camera_conflict_mnttype</source>
        <translation type="unfinished">Conflict mnttype</translation>
    </message>
    <message>
        <source>camera_conn_status</source>
        <translation type="unfinished">Status</translation>
    </message>
    <message>
        <source>camera_conn_status_configuring</source>
        <translation type="unfinished">Configuring</translation>
    </message>
    <message>
        <source>camera_conn_status_deleted</source>
        <translation type="unfinished">Deleted - video archives remained</translation>
    </message>
    <message>
        <source>camera_conn_status_deleting</source>
        <translation type="unfinished">Deleting</translation>
    </message>
    <message>
        <source>camera_conn_status_disabled</source>
        <translation type="unfinished">Disabled</translation>
    </message>
    <message>
        <source>camera_conn_status_disabling</source>
        <translation type="unfinished">Disabling</translation>
    </message>
    <message>
        <source>camera_conn_status_err_auth</source>
        <translation type="unfinished">Unauthorized</translation>
    </message>
    <message>
        <source>camera_conn_status_err_content</source>
        <translation type="unfinished">Unsupported content</translation>
    </message>
    <message>
        <source>camera_conn_status_err_resolution</source>
        <translation type="unfinished">Unsupported resolution</translation>
    </message>
    <message>
        <source>camera_conn_status_failed</source>
        <translation type="unfinished">Disconnected</translation>
    </message>
    <message>
        <source>camera_conn_status_limited</source>
        <translation type="unfinished">Limited</translation>
    </message>
    <message>
        <source>camera_conn_status_migrating</source>
        <translation type="unfinished">Migrating</translation>
    </message>
    <message>
        <source>camera_conn_status_normal</source>
        <translation type="unfinished">Normal</translation>
    </message>
    <message>
        <source>camera_conn_status_others</source>
        <translation type="unfinished">Others</translation>
    </message>
    <message>
        <source>camera_conn_status_paired</source>
        <translation type="unfinished">Occupied</translation>
    </message>
    <message>
        <source>camera_conn_status_restarting</source>
        <translation type="unfinished">Restarting</translation>
    </message>
    <message>
        <source>camera_conn_status_server_disconn</source>
        <translation type="unfinished">Unknown - server disconnected</translation>
    </message>
    <message>
        <source>camera_conn_status_setting</source>
        <translation type="unfinished">Activating</translation>
    </message>
    <message>
        <source>camera_conn_status_stopping</source>
        <translation type="unfinished">Stopping</translation>
    </message>
    <message>
        <source>camera_conn_status_unknown</source>
        <translation type="unfinished">Unknown</translation>
    </message>
    <message>
        <source>camera_conn_status_unrecognized</source>
        <translation type="unfinished">Unrecognized</translation>
    </message>
    <message>
        <source>camera_conn_test_err_auth</source>
        <translation type="unfinished">Authorization failed. Please check your username and password.</translation>
    </message>
    <message>
        <source>camera_conn_test_err_dimension</source>
        <translation type="unfinished">Connection test error dimension</translation>
    </message>
    <message>
        <source>camera_conn_test_err_host</source>
        <translation type="unfinished">Failed to connect the camera. Please check the following settings of the camera: IP address, hostname, port number.</translation>
    </message>
    <message>
        <source>camera_conn_test_err_http</source>
        <translation type="unfinished">Connection test error HTTP</translation>
    </message>
    <message>
        <source>camera_conn_test_err_mem</source>
        <translation type="unfinished">Connection test error mem</translation>
    </message>
    <message>
        <source>camera_conn_test_err_mjpeg</source>
        <translation type="unfinished">Invalid image format.</translation>
    </message>
    <message>
        <source>camera_conn_test_err_model</source>
        <translation type="unfinished">Failed to identify specified camera. Please make sure the IP address, port number, and camera model are entered correctly. </translation>
    </message>
    <message>
        <source>camera_conn_test_err_multipart</source>
        <translation type="unfinished">Invalid image format.</translation>
    </message>
    <message>
        <source>camera_conn_test_err_novideo</source>
        <translation type="unfinished">Failed to get video stream. Please reboot your camera. If your camera still fails to work properly, please contact its manufacturer.</translation>
    </message>
    <message>
        <source>camera_conn_test_err_rtsp</source>
        <translation type="unfinished">Please check the RTSP settings.</translation>
    </message>
    <message>
        <source>camera_conn_test_err_stream</source>
        <translation type="unfinished">Failed to receive video stream. Please check your network connection.</translation>
    </message>
    <message>
        <source>camera_conn_test_err_udpstream</source>
        <translation type="unfinished">Fail to receive video stream. Please open the camera's UDP port on your router. For further details please refer to the camera and router's setting pages.</translation>
    </message>
    <message>
        <source>camera_conn_test_error</source>
        <translation type="unfinished">Camera test failed.</translation>
    </message>
    <message>
        <source>camera_conn_test_fail_msg</source>
        <translation type="unfinished">Connection failed</translation>
    </message>
    <message>
        <source>camera_conn_test_ok</source>
        <translation type="unfinished">Connection successful</translation>
    </message>
    <message>
        <source>camera_continuous_recording_time</source>
        <translation type="unfinished">Continuous recording time</translation>
    </message>
    <message>
        <source>camera_current_position</source>
        <translation type="unfinished">Current position</translation>
    </message>
    <message>
        <source>camera_custom_settings</source>
        <translation type="unfinished">Custom Settings</translation>
    </message>
    <message>
        <source>camera_customize_gov_length</source>
        <translation type="unfinished">Customize keyframe interval</translation>
    </message>
    <message>
        <source>camera_customize_schedule_setting</source>
        <translation type="unfinished">Customize schedule setting</translation>
    </message>
    <message>
        <source>camera_day_time_info</source>
        <translation type="unfinished">If end time is earlier than start time, it will be a cross-midnight schedule.</translation>
    </message>
    <message>
        <source>camera_days</source>
        <translation type="unfinished">days</translation>
    </message>
    <message>
        <source>camera_description</source>
        <translation type="unfinished">Description</translation>
    </message>
    <message>
        <source>camera_detection</source>
        <translation type="unfinished">Detection</translation>
    </message>
    <message>
        <source>camera_detection_blank</source>
        <translation type="unfinished">Detection blank</translation>
    </message>
    <message>
        <source>camera_device_setting</source>
        <translation type="unfinished">Device Settings</translation>
    </message>
    <message>
        <source>camera_device_type</source>
        <translation type="unfinished">Device type</translation>
    </message>
    <message>
        <source>camera_disable_audio_in_record</source>
        <translation type="unfinished">Mute audio recording</translation>
    </message>
    <message>
        <source>camera_disable_low_bandwidth_alert</source>
        <translation type="unfinished">Disable low bandwidth</translation>
    </message>
    <message>
        <source>camera_disable_recording_and_rotate</source>
        <translation type="unfinished">Disable recording and rotation</translation>
    </message>
    <message>
        <source>camera_disable_recording_hint</source>
        <translation type="unfinished">Ticking this option will also disable recording schedule, manual recording, action rule recording, edge recording, and live view alert recording. The archive rotation of recordings will also be disabled.</translation>
    </message>
    <message>
        <source>camera_disable_third_stream_alert</source>
        <translation type="unfinished">Disable third stream</translation>
    </message>
    <message>
        <source>camera_disconnected_message</source>
        <translation type="unfinished">Disconnected message</translation>
    </message>
    <message>
        <source>camera_display_1x1_view</source>
        <translation type="unfinished">Maximized Channel Display</translation>
    </message>
    <message>
        <source>camera_door_access</source>
        <translation type="unfinished">Door access</translation>
    </message>
    <message>
        <source>camera_door_access_desc</source>
        <translation type="unfinished">Door access</translation>
    </message>
    <message>
        <source>camera_door_lock_desc</source>
        <translation type="unfinished">Door lock</translation>
    </message>
    <message>
        <source>camera_door_physical_lock_desc</source>
        <translation type="unfinished">Door physical lock</translation>
    </message>
    <message>
        <source>camera_door_physical_unlock_desc</source>
        <translation type="unfinished">Door physical unlock</translation>
    </message>
    <message>
        <source>camera_door_unlock_desc</source>
        <translation type="unfinished">Door unlock</translation>
    </message>
    <message>
        <source>camera_doorbell_desc</source>
        <translation type="unfinished">Doorbell</translation>
    </message>
    <message>
        <source>camera_dynamic_fps</source>
        <translation type="unfinished">Dynamic FPS</translation>
    </message>
    <message>
        <source>camera_dynamic_key_frame_interval</source>
        <translation type="unfinished">Dynamic key frame interval</translation>
    </message>
    <message>
        <source>camera_edit_camera</source>
        <translation type="unfinished">Edit Camera</translation>
    </message>
    <message>
        <source>camera_edit_camera_settings</source>
        <translation type="unfinished">Camera settings</translation>
    </message>
    <message>
        <source>camera_edit_detection_area</source>
        <translation type="unfinished">Detection area</translation>
    </message>
    <message>
        <source>camera_edit_device_output</source>
        <translation type="unfinished">Device output</translation>
    </message>
    <message>
        <source>camera_edit_event_detection</source>
        <translation type="unfinished">Event Detection</translation>
    </message>
    <message>
        <source>camera_edit_fisheye_dewarping</source>
        <translation type="unfinished">Fisheye Dewarping</translation>
    </message>
    <message>
        <source>camera_edit_intercom_settings</source>
        <translation type="unfinished">Intercom Settings</translation>
    </message>
    <message>
        <source>camera_edit_optimization</source>
        <translation type="unfinished">Optimization</translation>
    </message>
    <message>
        <source>camera_edit_patrol</source>
        <translation type="unfinished">Patrol</translation>
    </message>
    <message>
        <source>camera_edit_ptz_control</source>
        <translation type="unfinished">PTZ Control</translation>
    </message>
    <message>
        <source>camera_edit_recording_settings</source>
        <translation type="unfinished">Recording Settings</translation>
    </message>
    <message>
        <source>camera_enable_advanced_continuous_recording</source>
        <translation type="unfinished">Enable advanced settings for continuous recording</translation>
    </message>
    <message>
        <source>camera_enable_advanced_liveview</source>
        <translation type="unfinished">Enable advanced settings for live view</translation>
    </message>
    <message>
        <source>camera_enable_doorbell_audio</source>
        <translation type="unfinished">Doorbell audio</translation>
    </message>
    <message>
        <source>camera_enable_doorbell_notification</source>
        <translation type="unfinished">Doorbell notification</translation>
    </message>
    <message>
        <source>camera_enable_dynamic_fps</source>
        <translation type="unfinished">Enable dynamic frame rate (FPS)</translation>
    </message>
    <message>
        <source>camera_enable_dynamic_key_frame_interval</source>
        <translation type="unfinished">Enable dynamic keyframe interval</translation>
    </message>
    <message>
        <source>camera_enable_fail_exceed_max_cam</source>
        <translation type="unfinished">The camera cannot be enabled: the server already runs the most cameras it can.</translation>
    </message>
    <message>
        <source>camera_enable_low_bandwidth_profile</source>
        <translation type="unfinished">Low bandwidth profile</translation>
    </message>
    <message>
        <source>camera_enable_third_stream_profile</source>
        <translation type="unfinished">Third stream profile</translation>
    </message>
    <message>
        <source>camera_enable_tunneling</source>
        <translation type="unfinished">Tunneling</translation>
    </message>
    <message>
        <source>camera_event_recording</source>
        <translation type="unfinished">Recording</translation>
    </message>
    <message>
        <source>camera_field_of_view</source>
        <translation type="unfinished">Field of view</translation>
    </message>
    <message>
        <source>camera_firmware_changed_alert</source>
        <translation type="unfinished">Changing firmware version will reset all camera settings to default, and close related services.</translation>
    </message>
    <message>
        <source>camera_fix_camera</source>
        <translation type="unfinished">Fix camera</translation>
    </message>
    <message>
        <source>camera_fixed</source>
        <translation type="unfinished">Fixed</translation>
    </message>
    <message>
        <source>camera_floor_mount</source>
        <translation type="unfinished">Floor mount</translation>
    </message>
    <message>
        <source>camera_folder_name_repetition</source>
        <translation type="unfinished">Folder name repetition</translation>
    </message>
    <message>
        <source>camera_gov_length</source>
        <translation type="unfinished">GOV length</translation>
    </message>
    <message>
        <source>camera_group</source>
        <translation type="unfinished">Group</translation>
    </message>
    <message>
        <source>camera_group_all_groups</source>
        <translation type="unfinished">All Groups</translation>
    </message>
    <message>
        <source>camera_group_camera_group_add_camera</source>
        <translation type="unfinished">Add camera</translation>
    </message>
    <message>
        <source>camera_group_camera_group_alert_num_limit</source>
        <translation type="unfinished">Number limit</translation>
    </message>
    <message>
        <source>camera_group_camera_group_cameras</source>
        <translation type="unfinished">Included Cameras</translation>
    </message>
    <message>
        <source>camera_group_camera_group_confirm_delete</source>
        <translation type="unfinished">Are you sure to delete the selected camera group(s)?</translation>
    </message>
    <message>
        <source>camera_group_camera_group_edit_dlg_title</source>
        <translation type="unfinished">Camera Group</translation>
    </message>
    <message>
        <source>camera_group_camera_group_empty_message</source>
        <translation type="unfinished">Empty message</translation>
    </message>
    <message>
        <source>camera_group_camera_group_filter_result_count</source>
        <translation type="unfinished">{0} search results</translation>
    </message>
    <message>
        <source>camera_group_camera_group_remove_camera</source>
        <translation type="unfinished">Remove</translation>
    </message>
    <message>
        <source>camera_group_cp_ddtext</source>
        <translation type="unfinished">Copy {0} camera(s) to this group</translation>
    </message>
    <message>
        <source>camera_group_group_list</source>
        <translation type="unfinished">Group group list</translation>
    </message>
    <message>
        <source>camera_group_mvcp_ddtext</source>
        <translation type="unfinished">Move or copy {0} camera(s) to this group</translation>
    </message>
    <message>
        <source>camera_group_no_camera_group_tip</source>
        <translation type="unfinished">Group no camera group</translation>
    </message>
    <message>
        <source>camera_group_rm_ddtext</source>
        <translation type="unfinished">Remove {0} camera(s) from this group</translation>
    </message>
    <message>
        <source>camera_hardware_installation</source>
        <translation type="unfinished">Hardware installation</translation>
    </message>
    <message>
        <source>camera_image_move</source>
        <translation type="unfinished">Image move</translation>
    </message>
    <message>
        <source>camera_init_pos</source>
        <translation type="unfinished">Initial position</translation>
    </message>
    <message>
        <source>camera_intercom_acs_log</source>
        <translation type="unfinished">Intercom Access Log</translation>
    </message>
    <message>
        <source>camera_intercom_camera</source>
        <translation type="unfinished">Intercom camera</translation>
    </message>
    <message>
        <source>camera_intercom_connected_wires</source>
        <translation type="unfinished">Intercom connected wires</translation>
    </message>
    <message>
        <source>camera_intercom_door_access</source>
        <translation type="unfinished">Intercom door access</translation>
    </message>
    <message>
        <source>camera_intercom_door_lock</source>
        <translation type="unfinished">Intercom door lock</translation>
    </message>
    <message>
        <source>camera_intercom_doorbell</source>
        <translation type="unfinished">Doorbell</translation>
    </message>
    <message>
        <source>camera_intercom_evt_door_lock</source>
        <translation type="unfinished">Intercom event door lock</translation>
    </message>
    <message>
        <source>camera_intercom_evt_door_unlock</source>
        <translation type="unfinished">Intercom event door unlock</translation>
    </message>
    <message>
        <source>camera_intercom_rex_button</source>
        <translation type="unfinished">Intercom REX button</translation>
    </message>
    <message>
        <source>camera_invalid_camera_name</source>
        <translation type="unfinished">Invalid camera name</translation>
    </message>
    <message>
        <source>camera_invalid_folder_name</source>
        <translation type="unfinished">Invalid entry for folder name.</translation>
    </message>
    <message>
        <source>camera_invalid_frame_rate</source>
        <translation type="unfinished">The frame rate is not valid.</translation>
    </message>
    <message>
        <source>camera_invalid_host_name</source>
        <translation type="unfinished">Invalid host name</translation>
    </message>
    <message>
        <source>camera_invalid_port</source>
        <translation type="unfinished">The port is not valid.</translation>
    </message>
    <message>
        <source>camera_invalid_prefix_name</source>
        <translation type="unfinished">Invalid prefix name</translation>
    </message>
    <message>
        <source>camera_invalid_rotation_date</source>
        <translation type="unfinished">The rotation date is not valid.</translation>
    </message>
    <message>
        <source>camera_invalid_rotation_size</source>
        <translation type="unfinished">Invalid entry for archive rotation size.</translation>
    </message>
    <message>
        <source>camera_invalid_sensitivity</source>
        <translation type="unfinished">The sensitivity is not valid.</translation>
    </message>
    <message>
        <source>camera_invalid_source_path</source>
        <translation type="unfinished">The source path is not valid.</translation>
    </message>
    <message>
        <source>camera_invalid_value</source>
        <translation type="unfinished">The value is not valid.</translation>
    </message>
    <message>
        <source>camera_io_port</source>
        <translation type="unfinished">I/O Port</translation>
    </message>
    <message>
        <source>camera_iomodule_all_ports</source>
        <translation type="unfinished">All Ports</translation>
    </message>
    <message>
        <source>camera_iomodule_enable_external_di</source>
        <translation type="unfinished">Enable external digital input with I/O module</translation>
    </message>
    <message>
        <source>camera_iomodule_external_di</source>
        <translation type="unfinished">I/O module external digital input</translation>
    </message>
    <message>
        <source>camera_iomodule_external_di_header</source>
        <translation type="unfinished">External Digital Input</translation>
    </message>
    <message>
        <source>camera_iomodule_ports</source>
        <translation type="unfinished">Ports</translation>
    </message>
    <message>
        <source>camera_iomodule_select_tip</source>
        <translation type="unfinished">Only the I/O module on the same server with this camera can be selected.</translation>
    </message>
    <message>
        <source>camera_ip_camera</source>
        <translation type="unfinished">IP Camera</translation>
    </message>
    <message>
        <source>camera_keep_alive_method</source>
        <translation type="unfinished">Keep-Alive method</translation>
    </message>
    <message>
        <source>camera_keep_alive_off</source>
        <translation type="unfinished">Off</translation>
    </message>
    <message>
        <source>camera_keep_manual_rec</source>
        <translation type="unfinished">No, please continue to run manual recording</translation>
    </message>
    <message>
        <source>camera_keep_original_camera_settings</source>
        <translation type="unfinished">Keep original camera settings</translation>
    </message>
    <message>
        <source>camera_keep_original_camera_settings_hint</source>
        <translation type="unfinished">Keep original camera settings</translation>
    </message>
    <message>
        <source>camera_led</source>
        <translation type="unfinished">LED</translation>
    </message>
    <message>
        <source>camera_limit_to</source>
        <translation type="unfinished">Limit to</translation>
    </message>
    <message>
        <source>camera_list</source>
        <translation type="unfinished">List</translation>
    </message>
    <message>
        <source>camera_live_view_alert_clip</source>
        <translation type="unfinished">Live View Alert Clip</translation>
    </message>
    <message>
        <source>camera_liveview_manual_rec_executing_desc</source>
        <translation type="unfinished">Manual recording has been enabled on one or more cameras. Do you want to stop manual recording for all cameras?</translation>
    </message>
    <message>
        <source>camera_liveview_setting</source>
        <translation type="unfinished">Live view settings</translation>
    </message>
    <message>
        <source>camera_liveview_setting_header</source>
        <translation type="unfinished">Live View Settings</translation>
    </message>
    <message>
        <source>camera_liveview_source</source>
        <translation type="unfinished">Source</translation>
    </message>
    <message>
        <source>camera_liveview_source_camera</source>
        <translation type="unfinished">From camera</translation>
    </message>
    <message>
        <source>camera_liveview_source_info</source>
        <translation type="unfinished">To set the camera as the live-view source, you must set the port forwarding first to watch live view via Internet. Selecting this option will increase the number of camera streaming connections. Watching live-view channels from multiple devices may cause disconnection or black screen resulted from insufficient capability of your camera.</translation>
    </message>
    <message>
        <source>camera_liveview_source_mobile_info</source>
        <translation type="unfinished">This option is available for iOS devices only. For Android devices, only Tarnwatch can be set as the live-view source.</translation>
    </message>
    <message>
        <source>camera_liveview_source_tarnwatch</source>
        <translation type="unfinished">From Tarnwatch</translation>
    </message>
    <message>
        <source>camera_liveview_stream</source>
        <translation type="unfinished">Stream</translation>
    </message>
    <message>
        <source>camera_low_bandwidth_profile</source>
        <translation type="unfinished">Low bandwidth profile</translation>
    </message>
    <message>
        <source>camera_low_bandwidth_profile_info</source>
        <translation type="unfinished">Low bandwidth profile information</translation>
    </message>
    <message>
        <source>camera_manual_rec_executing</source>
        <translation type="unfinished">Manual Recording Running</translation>
    </message>
    <message>
        <source>camera_max_disk_size</source>
        <translation type="unfinished">The number you entered exceeds the available space of {0} GB.</translation>
    </message>
    <message>
        <source>camera_maximum_bitrate</source>
        <translation type="unfinished">Maximum bitrate</translation>
    </message>
    <message>
        <source>camera_migrate_del_desc_files</source>
        <translation type="unfinished">Migrate delete description files</translation>
    </message>
    <message>
        <source>camera_migrate_del_recording_desc</source>
        <translation type="unfinished">All recordings related to the migrated camera(s) will be permanently removed. This action is not reversible.</translation>
    </message>
    <message>
        <source>camera_migrate_desc_files</source>
        <translation type="unfinished">Migrate description files</translation>
    </message>
    <message>
        <source>camera_migrate_rec_storage_removed_desc</source>
        <translation type="unfinished">Migrate recording storage removed</translation>
    </message>
    <message>
        <source>camera_migrate_recording_desc</source>
        <translation type="unfinished">All recordings will be moved to the server where the migrated camera(s) reside. Migration time will vary, depending on the size of your recordings.</translation>
    </message>
    <message>
        <source>camera_migrate_reserve_desc_files</source>
        <translation type="unfinished">Migrate reserve description files</translation>
    </message>
    <message>
        <source>camera_migrate_reserve_recording_desc</source>
        <translation type="unfinished">All recordings related to the migrated camera(s) will remain on this server.</translation>
    </message>
    <message>
        <source>camera_migrate_to_origin_server</source>
        <translation type="unfinished">Some cameras already exist on the destination server. Do you want to continue?</translation>
    </message>
    <message>
        <source>camera_migrating</source>
        <translation type="unfinished">Migrating</translation>
    </message>
    <message>
        <source>camera_migration_all_camera_added</source>
        <translation type="unfinished">Migration all camera added</translation>
    </message>
    <message>
        <source>camera_migration_camera_added</source>
        <translation type="unfinished">Migration camera added</translation>
    </message>
    <message>
        <source>camera_migration_confirm_delete</source>
        <translation type="unfinished">Are you sure you want to delete the selected migration(s)?</translation>
    </message>
    <message>
        <source>camera_migration_description</source>
        <translation type="unfinished">Migration description</translation>
    </message>
    <message>
        <source>camera_migration_failed</source>
        <translation type="unfinished">Failed</translation>
    </message>
    <message>
        <source>camera_migration_failed_rb_version_diff</source>
        <translation type="unfinished">The versions of Rigbook on these two servers are not consistent.</translation>
    </message>
    <message>
        <source>camera_minimum_duration</source>
        <translation type="unfinished">Minimum duration</translation>
    </message>
    <message>
        <source>camera_mnt_conflict_enable</source>
        <translation type="unfinished">Mount conflict enable</translation>
    </message>
    <message>
        <source>camera_mnt_conflict_multi_enable</source>
        <translation type="unfinished">There are some mount type conflicts among these cameras. Please make the mount types consistent before enabling these cameras.</translation>
    </message>
    <message>
        <source>camera_mobile_liveview_stream</source>
        <translation type="unfinished">Mobile live view stream</translation>
    </message>
    <message>
        <source>camera_model_changed_alert</source>
        <translation type="unfinished">Changing the camera model will reset all camera settings to default, and close related services.</translation>
    </message>
    <message>
        <source>camera_motion</source>
        <translation type="unfinished">Motion</translation>
    </message>
    <message>
        <source>camera_motion_area_add</source>
        <translation type="unfinished">Motion area add</translation>
    </message>
    <message>
        <source>camera_motion_area_max_reached</source>
        <translation type="unfinished">Motion area maximum reached</translation>
    </message>
    <message>
        <source>camera_motion_area_name_invalid</source>
        <translation type="unfinished">Motion area name invalid</translation>
    </message>
    <message>
        <source>camera_motion_detection</source>
        <translation type="unfinished">Motion Detection</translation>
    </message>
    <message>
        <source>camera_motion_detection_by</source>
        <translation type="unfinished">Motion detection by</translation>
    </message>
    <message>
        <source>camera_motion_param_range</source>
        <translation type="unfinished">Motion parameter range</translation>
    </message>
    <message>
        <source>camera_mount_type</source>
        <translation type="unfinished">Mount Type</translation>
    </message>
    <message>
        <source>camera_multi_lens_camera</source>
        <translation type="unfinished">Multi lens camera</translation>
    </message>
    <message>
        <source>camera_multi_stream_setting</source>
        <translation type="unfinished">Multi stream setting</translation>
    </message>
    <message>
        <source>camera_next_step</source>
        <translation type="unfinished">Next step</translation>
    </message>
    <message>
        <source>camera_no_attribute_available</source>
        <translation type="unfinished">No attribute available.</translation>
    </message>
    <message>
        <source>camera_no_cam_found</source>
        <translation type="unfinished">No cameras were found</translation>
    </message>
    <message>
        <source>camera_no_cam_selected</source>
        <translation type="unfinished">Please select at least 1 camera.</translation>
    </message>
    <message>
        <source>camera_no_camera</source>
        <translation type="unfinished">No camera</translation>
    </message>
    <message>
        <source>camera_no_camera_item_tip</source>
        <translation type="unfinished">Please {0}add{1} cameras to safeguard your environment with Tarnwatch.</translation>
    </message>
    <message>
        <source>camera_no_enable_camera</source>
        <translation type="unfinished">No enable camera</translation>
    </message>
    <message>
        <source>camera_no_migrate_tip</source>
        <translation type="unfinished">Please {0}add{1} migration tasks to migrate camera settings and video recordings to another server.</translation>
    </message>
    <message>
        <source>camera_note_support_mp4_file</source>
        <translation type="unfinished">Note support MP4 file</translation>
    </message>
    <message>
        <source>camera_note_support_streaming_http_format</source>
        <translation type="unfinished">Note support streaming HTTP format</translation>
    </message>
    <message>
        <source>camera_note_support_streaming_rtsp_format</source>
        <translation type="unfinished">Note support streaming RTSP format</translation>
    </message>
    <message>
        <source>camera_occupied_size</source>
        <translation type="unfinished">Storage Used</translation>
    </message>
    <message>
        <source>camera_off</source>
        <translation type="unfinished">Off</translation>
    </message>
    <message>
        <source>camera_on</source>
        <translation type="unfinished">On</translation>
    </message>
    <message>
        <source>camera_other_recording_type</source>
        <translation type="unfinished">Other recording type</translation>
    </message>
    <message>
        <source>camera_other_recording_type_header</source>
        <translation type="unfinished">Other Recording Settings</translation>
    </message>
    <message>
        <source>camera_panoramic_camera</source>
        <translation type="unfinished">Panoramic camera</translation>
    </message>
    <message>
        <source>camera_pir</source>
        <translation type="unfinished">PIR</translation>
    </message>
    <message>
        <source>camera_preview_manual_rec_executing_desc</source>
        <translation type="unfinished">Manual recording has been enabled on this camera. Do you want to stop manual recording?</translation>
    </message>
    <message>
        <source>camera_previous_step</source>
        <translation type="unfinished">Previous step</translation>
    </message>
    <message>
        <source>camera_profile</source>
        <translation type="unfinished">Profile</translation>
    </message>
    <message>
        <source>camera_profile_balanced</source>
        <translation type="unfinished">Balanced</translation>
    </message>
    <message>
        <source>camera_profile_high_quality</source>
        <translation type="unfinished">High quality</translation>
    </message>
    <message>
        <source>camera_profile_low_bandwidth</source>
        <translation type="unfinished">Low bandwidth</translation>
    </message>
    <message>
        <source>camera_ptz_camera</source>
        <translation type="unfinished">PTZ camera</translation>
    </message>
    <message>
        <source>camera_record_schedule</source>
        <translation type="unfinished">Record schedule</translation>
    </message>
    <message>
        <source>camera_recording</source>
        <translation type="unfinished">Recording</translation>
    </message>
    <message>
        <source>camera_recording_share</source>
        <translation type="unfinished">Recording share</translation>
    </message>
    <message>
        <source>camera_recording_storage</source>
        <translation type="unfinished">Recording storage</translation>
    </message>
    <message>
        <source>camera_recording_storage_header</source>
        <translation type="unfinished">Recording storage</translation>
    </message>
    <message>
        <source>camera_recording_stream</source>
        <translation type="unfinished">Recording stream</translation>
    </message>
    <message>
        <source>camera_recording_volume</source>
        <translation type="unfinished">Volume</translation>
    </message>
    <message>
        <source>camera_redudant_camera_name</source>
        <translation type="unfinished">Redundant camera name</translation>
    </message>
    <message>
        <source>camera_removable_lens</source>
        <translation type="unfinished">Removable lens</translation>
    </message>
    <message>
        <source>camera_rex_pressed_desc</source>
        <translation type="unfinished">REX pressed</translation>
    </message>
    <message>
        <source>camera_rotate_condition_remove</source>
        <translation type="unfinished">remove old archives</translation>
    </message>
    <message>
        <source>camera_rotate_condition_stop</source>
        <translation type="unfinished">stop recording</translation>
    </message>
    <message>
        <source>camera_rotation</source>
        <translation type="unfinished">Rotation</translation>
    </message>
    <message>
        <source>camera_rotation_condition</source>
        <translation type="unfinished">When space or time limit is reached</translation>
    </message>
    <message>
        <source>camera_rotation_option</source>
        <translation type="unfinished">Rotation option</translation>
    </message>
    <message>
        <source>camera_rotation_option_header</source>
        <translation type="unfinished">Archive Rotation Settings</translation>
    </message>
    <message>
        <source>camera_rotation_option_rotate</source>
        <translation type="unfinished">Rotation option rotate</translation>
    </message>
    <message>
        <source>camera_rotation_option_stop</source>
        <translation type="unfinished">Rotation option stop</translation>
    </message>
    <message>
        <source>camera_rtsp_rtp_setting</source>
        <translation type="unfinished">RTSP &amp; RTP Setting</translation>
    </message>
    <message>
        <source>camera_save_home_hint</source>
        <translation type="unfinished">Save home</translation>
    </message>
    <message>
        <source>camera_save_when_disable</source>
        <translation type="unfinished">Operation failed because the camera is disabled.</translation>
    </message>
    <message>
        <source>camera_save_when_disconnect</source>
        <translation type="unfinished">Operation failed because the camera is disconnected.</translation>
    </message>
    <message>
        <source>camera_schedule_recording_type</source>
        <translation type="unfinished">Schedule recording type</translation>
    </message>
    <message>
        <source>camera_schedule_recording_type_header</source>
        <translation type="unfinished">Schedule Recording Settings</translation>
    </message>
    <message>
        <source>camera_select_server_alert</source>
        <translation type="unfinished">Please select a server.</translation>
    </message>
    <message>
        <source>camera_select_server_title</source>
        <translation type="unfinished">Select a server</translation>
    </message>
    <message>
        <source>camera_server_disconn_suggestion</source>
        <translation type="unfinished">Failed to connect to the server of this camera. Please check the connection between your host and recording servers.</translation>
    </message>
    <message>
        <source>camera_share_location</source>
        <translation type="unfinished">Recordings are located in {0}</translation>
    </message>
    <message>
        <source>camera_single_view</source>
        <translation type="unfinished">Single view</translation>
    </message>
    <message>
        <source>camera_single_view_hint</source>
        <translation type="unfinished">Single view</translation>
    </message>
    <message>
        <source>camera_smart</source>
        <translation type="unfinished">Smart</translation>
    </message>
    <message>
        <source>camera_smart_stream</source>
        <translation type="unfinished">Smart stream</translation>
    </message>
    <message>
        <source>camera_source_path</source>
        <translation type="unfinished">Source path</translation>
    </message>
    <message>
        <source>camera_source_type</source>
        <translation type="unfinished">Source type</translation>
    </message>
    <message>
        <source>camera_speed</source>
        <translation type="unfinished">Speed</translation>
    </message>
    <message>
        <source>camera_start_trigger</source>
        <translation type="unfinished">Activate Output</translation>
    </message>
    <message>
        <source>camera_stm_info_fps</source>
        <translation type="unfinished">FPS</translation>
    </message>
    <message>
        <source>camera_stm_type_liveview</source>
        <translation type="unfinished">Live view</translation>
    </message>
    <message>
        <source>camera_stm_type_mobile</source>
        <translation type="unfinished">Mobile</translation>
    </message>
    <message>
        <source>camera_stm_type_recording</source>
        <translation type="unfinished">Stream type recording</translation>
    </message>
    <message>
        <source>camera_stop_manual_rec</source>
        <translation type="unfinished">Yes, I want to stop manual recording</translation>
    </message>
    <message>
        <source>camera_stop_manual_record</source>
        <translation type="unfinished">Stop recording</translation>
    </message>
    <message>
        <source>camera_storage</source>
        <translation type="unfinished">Storage</translation>
    </message>
    <message>
        <source>camera_stream_allocation</source>
        <translation type="unfinished">Stream Profile</translation>
    </message>
    <message>
        <source>camera_stream_no</source>
        <translation type="unfinished">Stream {0}</translation>
    </message>
    <message>
        <source>camera_stream_profile</source>
        <translation type="unfinished">Stream setting</translation>
    </message>
    <message>
        <source>camera_stream_profile_cmb_hint</source>
        <translation type="unfinished">The supported number of concurrent streams depends on the camera's capability. If the number of concurrent streams surpasses the camera's capability, the camera may fail to establish a connection.</translation>
    </message>
    <message>
        <source>camera_stream_profile_header</source>
        <translation type="unfinished">Stream Profile</translation>
    </message>
    <message>
        <source>camera_stream_profile_info</source>
        <translation type="unfinished">You can set up stream quality for individual profiles, and then allocate the stream profiles according to environments.</translation>
    </message>
    <message>
        <source>camera_stream_profile_setting</source>
        <translation type="unfinished">Stream profile setting</translation>
    </message>
    <message>
        <source>camera_streaming</source>
        <translation type="unfinished">Streaming</translation>
    </message>
    <message>
        <source>camera_supported_acap_hint</source>
        <translation type="unfinished">Supported ACAP</translation>
    </message>
    <message>
        <source>camera_switch_profile</source>
        <translation type="unfinished">Switch profile</translation>
    </message>
    <message>
        <source>camera_sync_time_info</source>
        <translation type="unfinished">The time synchronization function may fail to work normally for certain cameras when the time is considerably deviated from the NTP server. You can try to enable this option to periodically sync the time to avoid a large deviation.</translation>
    </message>
    <message>
        <source>camera_synchronize_time_periodically</source>
        <translation type="unfinished">Force synchronize every</translation>
    </message>
    <message>
        <source>camera_test_file</source>
        <translation type="unfinished">Test file</translation>
    </message>
    <message>
        <source>camera_third_stream_profile</source>
        <translation type="unfinished">Third stream profile</translation>
    </message>
    <message>
        <source>camera_third_stream_profile_info</source>
        <translation type="unfinished">Third stream profile information</translation>
    </message>
    <message>
        <source>camera_transport_protocol</source>
        <translation type="unfinished">Transport protocol</translation>
    </message>
    <message>
        <source>camera_truncate_recording_time</source>
        <translation type="unfinished">Truncate video every (minutes)</translation>
    </message>
    <message>
        <source>camera_tunnel</source>
        <translation type="unfinished">Tunnel</translation>
    </message>
    <message>
        <source>camera_tv_standard</source>
        <translation type="unfinished">TV standard</translation>
    </message>
    <message>
        <source>camera_tv_standard_info</source>
        <translation type="unfinished">Choose a TV system standard which fits your camera model. Different standards will have different resolution and frame rate (FPS).</translation>
    </message>
    <message>
        <source>camera_two_way_audio</source>
        <translation type="unfinished">Two Way Audio</translation>
    </message>
    <message>
        <source>camera_unrecognized_suggestion</source>
        <translation type="unfinished">It is suggested to delete this unrecognized device.</translation>
    </message>
    <message>
        <source>camera_unrecognized_tip</source>
        <translation type="unfinished">The recording storage folder is unrecognized by Tarnwatch. You can remove it by deleting the camera.</translation>
    </message>
    <message>
        <source>camera_unsupport_video_format</source>
        <translation type="unfinished">Unsupported video format</translation>
    </message>
    <message>
        <source>camera_update_now</source>
        <translation type="unfinished">Sync Now</translation>
    </message>
    <message>
        <source>camera_upgrade_rb</source>
        <translation type="unfinished">The versions of Rigbook on the CMS host and the recording server are not consistent. If you want to use this camera on this server, please update Rigbook or Tarnwatch.</translation>
    </message>
    <message>
        <source>camera_usage_cpu</source>
        <translation type="unfinished">CPU</translation>
    </message>
    <message>
        <source>camera_use_onvif_port_hint</source>
        <translation type="unfinished">Use ONVIF port</translation>
    </message>
    <message>
        <source>camera_user_define_file</source>
        <translation type="unfinished">User define file</translation>
    </message>
    <message>
        <source>camera_vbr</source>
        <translation type="unfinished">Variable</translation>
    </message>
    <message>
        <source>camera_video_server</source>
        <translation type="unfinished">Video Server</translation>
    </message>
    <message>
        <source>camera_video_server_lower_case</source>
        <translation type="unfinished">Video server</translation>
    </message>
    <message>
        <source>camera_video_source</source>
        <translation type="unfinished">Video source</translation>
    </message>
    <message>
        <source>camera_volume_evaluate</source>
        <translation type="unfinished">Estimate Required Space</translation>
    </message>
    <message>
        <source>camera_volume_usage</source>
        <translation type="unfinished">Space usage per day</translation>
    </message>
    <message>
        <source>camera_volume_warning</source>
        <translation type="unfinished">The estimation may take some time. Are you sure you want to continue?</translation>
    </message>
    <message>
        <source>camera_wall_mount</source>
        <translation type="unfinished">Wall mount</translation>
    </message>
    <message>
        <source>camera_when_event_detected</source>
        <translation type="unfinished">Event detection</translation>
    </message>
    <message>
        <source>camera_wiper</source>
        <translation type="unfinished">Wiper</translation>
    </message>
    <message>
        <source>common_conn_test_err_host</source>
        <translation type="unfinished">Connection test error host</translation>
    </message>
    <message>
        <source>common_conn_test_err_http</source>
        <translation type="unfinished">Connection test error HTTP</translation>
    </message>
    <message>
        <source>common_conn_test_err_model</source>
        <translation type="unfinished">Connection test error model</translation>
    </message>
    <message>
        <source>common_conn_test_error</source>
        <translation type="unfinished">The connection test failed.</translation>
    </message>
    <message>
        <source>common_description</source>
        <translation type="unfinished">Description</translation>
    </message>
    <message>
        <source>common_dev_fail_desc</source>
        <translation type="unfinished">Device fail</translation>
    </message>
    <message>
        <source>common_device</source>
        <translation type="unfinished">Device</translation>
    </message>
    <message>
        <source>common_displayname</source>
        <translation type="unfinished">Tarnwatch</translation>
    </message>
    <message>
        <source>common_error_bad_broadcast_ip</source>
        <translation type="unfinished">The IP address you entered is invalid because it is a broadcast address.</translation>
    </message>
    <message>
        <source>common_error_contact_support</source>
        <translation type="unfinished">An error occurred. Please contact technical support.</translation>
    </message>
    <message>
        <source>common_error_notmatch</source>
        <translation type="unfinished">The IP address and the default gateway belong to two different subnets.</translation>
    </message>
    <message>
        <source>common_error_system</source>
        <translation type="unfinished">The operation failed.</translation>
    </message>
    <message>
        <source>common_fast</source>
        <translation type="unfinished">Fast</translation>
    </message>
    <message>
        <source>common_general_settings</source>
        <translation type="unfinished">General settings</translation>
    </message>
    <message>
        <source>common_login</source>
        <translation type="unfinished">Login</translation>
    </message>
    <message>
        <source>common_modern_compatibility_unsupport</source>
        <translation type="unfinished">Not supported in modern compatibility mode</translation>
    </message>
    <message>
        <source>common_run</source>
        <translation type="unfinished">Run</translation>
    </message>
    <message>
        <source>common_running</source>
        <translation type="unfinished">Running</translation>
    </message>
    <message>
        <source>common_show_desktop</source>
        <translation type="unfinished">Show desktop</translation>
    </message>
    <message>
        <source>common_slow</source>
        <translation type="unfinished">Slow</translation>
    </message>
    <message>
        <source>common_stop</source>
        <translation type="unfinished">Stop</translation>
    </message>
    <message>
        <source>common_stopped</source>
        <translation type="unfinished">Stopped</translation>
    </message>
    <message>
        <source>common_time_out</source>
        <translation type="unfinished">Timed out</translation>
    </message>
    <message>
        <source>common_time_second</source>
        <translation type="unfinished">{0} second</translation>
    </message>
    <message>
        <source>common_time_seconds</source>
        <translation type="unfinished">{0} seconds</translation>
    </message>
    <message>
        <source>common_today</source>
        <translation type="unfinished">Today</translation>
    </message>
    <message>
        <source>common_unit_second</source>
        <translation type="unfinished">second</translation>
    </message>
    <message>
        <source>common_unit_seconds</source>
        <translation type="unfinished">seconds</translation>
    </message>
    <message>
        <source>common_yesterday</source>
        <translation type="unfinished">Yesterday</translation>
    </message>
    <message>
        <source>desktop_add_desktop_shortcut</source>
        <translation type="unfinished">Create desktop shortcut</translation>
    </message>
    <message>
        <source>desktop_add_to_desktop</source>
        <translation type="unfinished">Add to desktop</translation>
    </message>
    <message>
        <source>desktop_add_widget_to_desktop</source>
        <translation type="unfinished">Add widget to desktop</translation>
    </message>
    <message>
        <source>desktop_app_cnt_limit</source>
        <translation type="unfinished">Number of launched applications reached the limit.</translation>
    </message>
    <message>
        <source>desktop_confirm_unload</source>
        <translation type="unfinished">Are you sure you want to leave this page?</translation>
    </message>
    <message>
        <source>desktop_expend_alert_panel</source>
        <translation type="unfinished">Expand the alert panel</translation>
    </message>
    <message>
        <source>desktop_expose_window</source>
        <translation type="unfinished">Expose window</translation>
    </message>
    <message>
        <source>desktop_mainmenu</source>
        <translation type="unfinished">Main Menu</translation>
    </message>
    <message>
        <source>desktop_maximize</source>
        <translation type="unfinished">Maximize</translation>
    </message>
    <message>
        <source>desktop_minimize</source>
        <translation type="unfinished">Minimize</translation>
    </message>
    <message>
        <source>desktop_msg_shortcut_not_exist</source>
        <translation type="unfinished">The item this shortcut refers to no longer exists.</translation>
    </message>
    <message>
        <source>desktop_no_shortcut_privilege</source>
        <translation type="unfinished">You have insufficient privileges to launch this shortcut. Please contact the administrator.</translation>
    </message>
    <message>
        <source>desktop_open_in_new_window</source>
        <translation type="unfinished">Open in new window</translation>
    </message>
    <message>
        <source>desktop_remove_shortcut</source>
        <translation type="unfinished">Remove shortcut</translation>
    </message>
    <message>
        <source>desktop_restore</source>
        <translation type="unfinished">Restore</translation>
    </message>
    <message>
        <source>desktop_shortcut_zone_instruction</source>
        <translation type="unfinished">Shortcut zone instruction</translation>
    </message>
    <message>
        <source>desktop_show_desktop</source>
        <translation type="unfinished">Show desktop</translation>
    </message>
    <message>
        <source>desktop_taskbar_pin</source>
        <translation type="unfinished">Pin to taskbar</translation>
    </message>
    <message>
        <source>desktop_taskbar_unpin</source>
        <translation type="unfinished">Unpin from taskbar</translation>
    </message>
    <message>
        <source>desktop_upgrade_firefox_browser</source>
        <translation type="unfinished">Upgrade Firefox browser</translation>
    </message>
    <message>
        <source>desktop_upgrade_ie_browser</source>
        <translation type="unfinished">Upgrade IE browser</translation>
    </message>
    <message>
        <source>desktop_user_app</source>
        <translation type="unfinished">Applications</translation>
    </message>
    <message>
        <source>rigbook_addons_description</source>
        <translation type="unfinished">Add-ons description</translation>
    </message>
    <message>
        <source>rigbook_auto_check_and_download</source>
        <translation type="unfinished">Auto check and download</translation>
    </message>
    <message>
        <source>rigbook_btn_manual_update</source>
        <translation type="unfinished">Manual update</translation>
    </message>
    <message>
        <source>rigbook_confirm_restore</source>
        <translation type="unfinished">Restoring Rigbook to default will lessen camera compatibility, and Tarnwatch will be restarted. Are you sure you want to continue?</translation>
    </message>
    <message>
        <source>rigbook_confirm_settings</source>
        <translation type="unfinished">Confirm settings</translation>
    </message>
    <message>
        <source>rigbook_rigbook</source>
        <translation type="unfinished">Rigbook</translation>
    </message>
    <message>
        <source>rigbook_rigbook_full_name</source>
        <translation type="unfinished">Rigbook full name</translation>
    </message>
    <message>
        <source>rigbook_download_add_ons_tarnwatch_rigbook</source>
        <translation type="unfinished">Download add ons Tarnwatch Rigbook</translation>
    </message>
    <message>
        <source>rigbook_rb_maintainer</source>
        <translation type="unfinished">Developer</translation>
    </message>
    <message>
        <source>rigbook_rb_support_list</source>
        <translation type="unfinished">Rigbook support list</translation>
    </message>
    <message>
        <source>rigbook_rb_upgrade_desc</source>
        <translation type="unfinished">Rigbook</translation>
    </message>
    <message>
        <source>rigbook_rb_upgrade_note</source>
        <translation type="unfinished">Rigbook upgrade</translation>
    </message>
    <message>
        <source>rigbook_field_status</source>
        <translation type="unfinished">Field status</translation>
    </message>
    <message>
        <source>rigbook_forbid_downgrade</source>
        <translation type="unfinished">Forbid downgrade</translation>
    </message>
    <message>
        <source>rigbook_intro_rb</source>
        <translation type="unfinished">Intro Rigbook</translation>
    </message>
    <message>
        <source>rigbook_invalid_file</source>
        <translation type="unfinished">Invalid file</translation>
    </message>
    <message>
        <source>rigbook_item</source>
        <translation type="unfinished">Item</translation>
    </message>
    <message>
        <source>rigbook_plat_not_support</source>
        <translation type="unfinished">This Rigbook is not supported on the platform of {0}.</translation>
    </message>
    <message>
        <source>rigbook_ready_update</source>
        <translation type="unfinished">This wizard will apply the following settings and start updating Rigbook.</translation>
    </message>
    <message>
        <source>rigbook_release_date</source>
        <translation type="unfinished">Release date</translation>
    </message>
    <message>
        <source>rigbook_restore_default</source>
        <translation type="unfinished">Restore default</translation>
    </message>
    <message>
        <source>rigbook_restore_rb_title</source>
        <translation type="unfinished">Restore Rigbook</translation>
    </message>
    <message>
        <source>rigbook_restoring_default</source>
        <translation type="unfinished">Restoring to default...</translation>
    </message>
    <message>
        <source>rigbook_sel_file</source>
        <translation type="unfinished">Please select a file.</translation>
    </message>
    <message>
        <source>rigbook_tq_ver_too_old</source>
        <translation type="unfinished">This Rigbook requires Tarnwatch version {0} or onward.</translation>
    </message>
    <message>
        <source>rigbook_status_check_new_rb</source>
        <translation type="unfinished">Status check new Rigbook</translation>
    </message>
    <message>
        <source>rigbook_status_check_new_rb_err</source>
        <translation type="unfinished">Connection failed. Please check your Internet connection.</translation>
    </message>
    <message>
        <source>rigbook_status_rb_download_err</source>
        <translation type="unfinished">Status Rigbook download error</translation>
    </message>
    <message>
        <source>rigbook_status_rb_downloading</source>
        <translation type="unfinished">Downloading...</translation>
    </message>
    <message>
        <source>rigbook_status_rb_upgrading</source>
        <translation type="unfinished">Status Rigbook upgrading</translation>
    </message>
    <message>
        <source>rigbook_status_new_rb_available</source>
        <translation type="unfinished">Status new Rigbook available</translation>
    </message>
    <message>
        <source>rigbook_status_no_new_rb</source>
        <translation type="unfinished">Status no new Rigbook</translation>
    </message>
    <message>
        <source>rigbook_status_ready_to_upgrade</source>
        <translation type="unfinished">Status ready to upgrade</translation>
    </message>
    <message>
        <source>rigbook_update_btn_download</source>
        <translation type="unfinished">Update button download</translation>
    </message>
    <message>
        <source>rigbook_update_btn_retry</source>
        <translation type="unfinished">Try Again</translation>
    </message>
    <message>
        <source>rigbook_update_btn_upgrade</source>
        <translation type="unfinished">Update button upgrade</translation>
    </message>
    <message>
        <source>rigbook_update_rb_title</source>
        <translation type="unfinished">Update Rigbook</translation>
    </message>
    <message>
        <source>rigbook_update_rb_whats_new</source>
        <translation type="unfinished">What's New</translation>
    </message>
    <message>
        <source>rigbook_updating</source>
        <translation type="unfinished">Updating...</translation>
    </message>
    <message>
        <source>rigbook_upload_rb</source>
        <translation type="unfinished">Choose a file to upload</translation>
    </message>
    <message>
        <source>rigbook_value</source>
        <translation type="unfinished">Value</translation>
    </message>
    <message>
        <source>rigbook_warring_restart</source>
        <translation type="unfinished">The server needs to restart to apply the change.</translation>
    </message>
    <message>
        <source>digital_output_alert_current_state_unsupport</source>
        <translation type="unfinished">This device does not report the current state of its outputs.</translation>
    </message>
    <message>
        <source>digital_output_current_state</source>
        <translation type="unfinished">Current state</translation>
    </message>
    <message>
        <source>digital_output_digital_output</source>
        <translation type="unfinished">Digital Output</translation>
    </message>
    <message>
        <source>digital_output_grounded_circuit</source>
        <translation type="unfinished">Grounded circuit</translation>
    </message>
    <message>
        <source>digital_output_keep_camera_setting</source>
        <translation type="unfinished">Keep camera setting</translation>
    </message>
    <message>
        <source>digital_output_normal_state</source>
        <translation type="unfinished">Normal state</translation>
    </message>
    <message>
        <source>digital_output_open_circuit</source>
        <translation type="unfinished">Open circuit</translation>
    </message>
    <message>
        <source>digital_output_relay</source>
        <translation type="unfinished">Relay</translation>
    </message>
    <message>
        <source>digital_output_unknown_state</source>
        <translation type="unfinished">Unknown</translation>
    </message>
    <message>
        <source>disk_info_disk_smart_status_degraded</source>
        <translation type="unfinished">Disk smart status degraded</translation>
    </message>
    <message>
        <source>download_download_error_share_not_found</source>
        <translation type="unfinished">Error share not found</translation>
    </message>
    <message>
        <source>edge_storage_apply_sch</source>
        <translation type="unfinished">Apply schedule</translation>
    </message>
    <message>
        <source>edge_storage_bat_title</source>
        <translation type="unfinished">Batch</translation>
    </message>
    <message>
        <source>edge_storage_bat_wizard_sel_cam</source>
        <translation type="unfinished">Batch wizard select camera</translation>
    </message>
    <message>
        <source>edge_storage_bat_wizard_setting</source>
        <translation type="unfinished">Batch wizard setting</translation>
    </message>
    <message>
        <source>edge_storage_cam_download</source>
        <translation type="unfinished">Download recordings from camera storage</translation>
    </message>
    <message>
        <source>edge_storage_cam_enable_setting</source>
        <translation type="unfinished">Enable edge recording to record and store videos to the camera storage</translation>
    </message>
    <message>
        <source>edge_storage_check_storage_space</source>
        <translation type="unfinished">Check Camera Storage</translation>
    </message>
    <message>
        <source>edge_storage_check_storage_status</source>
        <translation type="unfinished">Check storage status</translation>
    </message>
    <message>
        <source>edge_storage_daily</source>
        <translation type="unfinished">Daily</translation>
    </message>
    <message>
        <source>edge_storage_days</source>
        <translation type="unfinished">Days</translation>
    </message>
    <message>
        <source>edge_storage_download</source>
        <translation type="unfinished">Download</translation>
    </message>
    <message>
        <source>edge_storage_download_elapse</source>
        <translation type="unfinished">Download elapse</translation>
    </message>
    <message>
        <source>edge_storage_download_list</source>
        <translation type="unfinished">Download List</translation>
    </message>
    <message>
        <source>edge_storage_download_now</source>
        <translation type="unfinished">Download now</translation>
    </message>
    <message>
        <source>edge_storage_download_sch</source>
        <translation type="unfinished">Download schedule</translation>
    </message>
    <message>
        <source>edge_storage_download_sch_tip</source>
        <translation type="unfinished">Download schedule</translation>
    </message>
    <message>
        <source>edge_storage_download_size</source>
        <translation type="unfinished">Download size</translation>
    </message>
    <message>
        <source>edge_storage_download_tip</source>
        <translation type="unfinished">Download</translation>
    </message>
    <message>
        <source>edge_storage_edge_recording</source>
        <translation type="unfinished">Edge recording</translation>
    </message>
    <message>
        <source>edge_storage_edge_recording_header</source>
        <translation type="unfinished">Edge Recording</translation>
    </message>
    <message>
        <source>edge_storage_edge_storage</source>
        <translation type="unfinished">Edge Storage</translation>
    </message>
    <message>
        <source>edge_storage_enable_setting</source>
        <translation type="unfinished">Enable setting</translation>
    </message>
    <message>
        <source>edge_storage_format_busy</source>
        <translation type="unfinished">Failed to format the SD card because the device does not exist or is busy.</translation>
    </message>
    <message>
        <source>edge_storage_format_camera_storage</source>
        <translation type="unfinished">Format Camera Storage</translation>
    </message>
    <message>
        <source>edge_storage_format_fail</source>
        <translation type="unfinished">Format Unsuccessful</translation>
    </message>
    <message>
        <source>edge_storage_format_successfully</source>
        <translation type="unfinished">Format Successful</translation>
    </message>
    <message>
        <source>edge_storage_format_warning_message</source>
        <translation type="unfinished">Warning: Formatting camera storage will completely erase all its contents. Are you sure you want to continue?</translation>
    </message>
    <message>
        <source>edge_storage_formating</source>
        <translation type="unfinished">Formatting...</translation>
    </message>
    <message>
        <source>edge_storage_no_edge_record_tip</source>
        <translation type="unfinished">No edge record</translation>
    </message>
    <message>
        <source>edge_storage_rec_on_edge</source>
        <translation type="unfinished">Recording on edge</translation>
    </message>
    <message>
        <source>edge_storage_rec_on_tq</source>
        <translation type="unfinished">Recording on Tarnwatch</translation>
    </message>
    <message>
        <source>edge_storage_recommended</source>
        <translation type="unfinished">Recommended</translation>
    </message>
    <message>
        <source>edge_storage_recording_location</source>
        <translation type="unfinished">Recording location</translation>
    </message>
    <message>
        <source>edge_storage_recording_sch_tip</source>
        <translation type="unfinished">Recording schedule</translation>
    </message>
    <message>
        <source>edge_storage_recording_schedule</source>
        <translation type="unfinished">Recording schedule</translation>
    </message>
    <message>
        <source>edge_storage_retrieve_do_nothing</source>
        <translation type="unfinished">Do not retrieve</translation>
    </message>
    <message>
        <source>edge_storage_retrieve_lost_rec</source>
        <translation type="unfinished">Retrieve when connection is restored</translation>
    </message>
    <message>
        <source>edge_storage_retrieve_on_sch</source>
        <translation type="unfinished">Retrieve on schedule</translation>
    </message>
    <message>
        <source>edge_storage_retrieve_recording</source>
        <translation type="unfinished">Video retrieval method</translation>
    </message>
    <message>
        <source>edge_storage_sd_card_no_card</source>
        <translation type="unfinished">No card</translation>
    </message>
    <message>
        <source>edge_storage_sd_card_ready</source>
        <translation type="unfinished">Card ready</translation>
    </message>
    <message>
        <source>edge_storage_set_fail</source>
        <translation type="unfinished">Set fail</translation>
    </message>
    <message>
        <source>edge_storage_set_sch_tip</source>
        <translation type="unfinished">Set schedule</translation>
    </message>
    <message>
        <source>edge_storage_status_all</source>
        <translation type="unfinished">Status all</translation>
    </message>
    <message>
        <source>edge_storage_task</source>
        <translation type="unfinished">Task</translation>
    </message>
    <message>
        <source>edge_storage_task_downloading</source>
        <translation type="unfinished">Downloading</translation>
    </message>
    <message>
        <source>edge_storage_task_failed</source>
        <translation type="unfinished">Failed</translation>
    </message>
    <message>
        <source>edge_storage_task_finished</source>
        <translation type="unfinished">Task finished</translation>
    </message>
    <message>
        <source>edge_storage_task_info</source>
        <translation type="unfinished">Task information</translation>
    </message>
    <message>
        <source>edge_storage_task_number</source>
        <translation type="unfinished">Task number</translation>
    </message>
    <message>
        <source>edge_storage_task_pending</source>
        <translation type="unfinished">Task pending</translation>
    </message>
    <message>
        <source>edge_storage_task_stopped</source>
        <translation type="unfinished">Task stopped</translation>
    </message>
    <message>
        <source>edge_storage_trig_mode_same_with_cam</source>
        <translation type="unfinished">Same as camera</translation>
    </message>
    <message>
        <source>edge_storage_video_duration</source>
        <translation type="unfinished">Video duration</translation>
    </message>
    <message>
        <source>edge_storage_video_start_time</source>
        <translation type="unfinished">Video start time</translation>
    </message>
    <message>
        <source>edge_storage_weekdays</source>
        <translation type="unfinished">Weekdays</translation>
    </message>
    <message>
        <source>edge_storage_weekend</source>
        <translation type="unfinished">Weekend</translation>
    </message>
    <message>
        <source>emap_attr_resolution</source>
        <translation type="unfinished">Attribute resolution</translation>
    </message>
    <message>
        <source>emap_back_to</source>
        <translation type="unfinished">Back to</translation>
    </message>
    <message>
        <source>emap_click_to</source>
        <translation type="unfinished">Click to</translation>
    </message>
    <message>
        <source>emap_click_to_preview</source>
        <translation type="unfinished">Click to preview</translation>
    </message>
    <message>
        <source>emap_description</source>
        <translation type="unfinished">Description</translation>
    </message>
    <message>
        <source>emap_drag_2_emap</source>
        <translation type="unfinished">Drag 2 e-map</translation>
    </message>
    <message>
        <source>emap_drop_file</source>
        <translation type="unfinished">Drop Image Here</translation>
    </message>
    <message>
        <source>emap_emap_add</source>
        <translation type="unfinished">Add E-map</translation>
    </message>
    <message>
        <source>emap_emap_add_desc</source>
        <translation type="unfinished">Add</translation>
    </message>
    <message>
        <source>emap_emap_alert_image_format</source>
        <translation type="unfinished">Image format</translation>
    </message>
    <message>
        <source>emap_emap_alert_no_image</source>
        <translation type="unfinished">Please upload an image.</translation>
    </message>
    <message>
        <source>emap_emap_alert_num_limit</source>
        <translation type="unfinished">Number limit</translation>
    </message>
    <message>
        <source>emap_emap_alert_upload_failure</source>
        <translation type="unfinished">Failed to upload the image. Please try again.</translation>
    </message>
    <message>
        <source>emap_emap_camera_list</source>
        <translation type="unfinished">Camera</translation>
    </message>
    <message>
        <source>emap_emap_confirm_delete</source>
        <translation type="unfinished">Are you sure you want to delete these e-Maps?</translation>
    </message>
    <message>
        <source>emap_emap_dbclick_note</source>
        <translation type="unfinished">Double-click to change direction</translation>
    </message>
    <message>
        <source>emap_emap_edit</source>
        <translation type="unfinished">Edit E-map</translation>
    </message>
    <message>
        <source>emap_emap_edit_dlg_title</source>
        <translation type="unfinished">Edit dialog</translation>
    </message>
    <message>
        <source>emap_emap_image_note</source>
        <translation type="unfinished">Image</translation>
    </message>
    <message>
        <source>emap_emap_item_setting</source>
        <translation type="unfinished">Item setting</translation>
    </message>
    <message>
        <source>emap_emap_list</source>
        <translation type="unfinished">List</translation>
    </message>
    <message>
        <source>emap_emap_map_list</source>
        <translation type="unfinished">Map list</translation>
    </message>
    <message>
        <source>emap_emap_name_repetition</source>
        <translation type="unfinished">Name repetition</translation>
    </message>
    <message>
        <source>emap_emap_number</source>
        <translation type="unfinished">Number</translation>
    </message>
    <message>
        <source>emap_emap_return_top</source>
        <translation type="unfinished">Return top</translation>
    </message>
    <message>
        <source>emap_emap_select_layout</source>
        <translation type="unfinished">Select layout</translation>
    </message>
    <message>
        <source>emap_emap_viewer</source>
        <translation type="unfinished">E-Map Viewer</translation>
    </message>
    <message>
        <source>emap_emap_volume_limit</source>
        <translation type="unfinished">The volume of e-maps has reached the limit.</translation>
    </message>
    <message>
        <source>emap_emap_wait_upload_msg</source>
        <translation type="unfinished">Wait upload</translation>
    </message>
    <message>
        <source>emap_failed_read_image_attr</source>
        <translation type="unfinished">Failed to read the attributes of the selected image. Please check the image format and its file extension.</translation>
    </message>
    <message>
        <source>emap_filetable_upload</source>
        <translation type="unfinished">File table upload</translation>
    </message>
    <message>
        <source>emap_hide_item_text</source>
        <translation type="unfinished">Hide device name</translation>
    </message>
    <message>
        <source>emap_no_emap_tip</source>
        <translation type="unfinished">Please {0}add{1} e-maps to pinpoint the location of cameras.</translation>
    </message>
    <message>
        <source>emap_no_usb</source>
        <translation type="unfinished">No USB</translation>
    </message>
    <message>
        <source>emap_no_usb_common</source>
        <translation type="unfinished">No USB common</translation>
    </message>
    <message>
        <source>emap_select_image</source>
        <translation type="unfinished">Select image</translation>
    </message>
    <message>
        <source>emap_small_item_size</source>
        <translation type="unfinished">Display small icon</translation>
    </message>
    <message>
        <source>emap_support_image_type</source>
        <translation type="unfinished">Support image type</translation>
    </message>
    <message>
        <source>emap_upload_no_file</source>
        <translation type="unfinished">Upload no file</translation>
    </message>
    <message>
        <source>enhancement_brightness</source>
        <translation type="unfinished">Brightness</translation>
    </message>
    <message>
        <source>enhancement_contrast</source>
        <translation type="unfinished">Contrast</translation>
    </message>
    <message>
        <source>enhancement_saturation</source>
        <translation type="unfinished">Saturation</translation>
    </message>
    <message>
        <source>enhancement_sharpness</source>
        <translation type="unfinished">Sharpness</translation>
    </message>
    <message>
        <source>event_achieving_cannot_export_during_migration</source>
        <translation type="unfinished">Cannot export during migration</translation>
    </message>
    <message>
        <source>event_achieving_dest_server</source>
        <translation type="unfinished">Destination server</translation>
    </message>
    <message>
        <source>event_achieving_dest_server_folder</source>
        <translation type="unfinished">Destination server folder</translation>
    </message>
    <message>
        <source>event_achieving_destination</source>
        <translation type="unfinished">Destination</translation>
    </message>
    <message>
        <source>event_achieving_event_achieving</source>
        <translation type="unfinished">Event archiving</translation>
    </message>
    <message>
        <source>event_achieving_event_export</source>
        <translation type="unfinished">Event export</translation>
    </message>
    <message>
        <source>event_achieving_event_mount</source>
        <translation type="unfinished">Event mount</translation>
    </message>
    <message>
        <source>event_achieving_event_mount_alert_num_limit</source>
        <translation type="unfinished">Event mount alert number limit</translation>
    </message>
    <message>
        <source>event_achieving_export_camera</source>
        <translation type="unfinished">Camera</translation>
    </message>
    <message>
        <source>event_achieving_export_confirm_del</source>
        <translation type="unfinished">Are you sure you want to delete the selected export task(s)?</translation>
    </message>
    <message>
        <source>event_achieving_export_del_file</source>
        <translation type="unfinished">Delete file</translation>
    </message>
    <message>
        <source>event_achieving_export_description</source>
        <translation type="unfinished">Description</translation>
    </message>
    <message>
        <source>event_achieving_export_dest</source>
        <translation type="unfinished">Destination</translation>
    </message>
    <message>
        <source>event_achieving_export_dest_describe</source>
        <translation type="unfinished">Destination</translation>
    </message>
    <message>
        <source>event_achieving_export_keep_file</source>
        <translation type="unfinished">Keep file</translation>
    </message>
    <message>
        <source>event_achieving_export_msg_invalid_range</source>
        <translation type="unfinished">Invalid range</translation>
    </message>
    <message>
        <source>event_achieving_export_msg_name_exist</source>
        <translation type="unfinished">Name exist</translation>
    </message>
    <message>
        <source>event_achieving_export_msg_name_overwrite</source>
        <translation type="unfinished">Name overwrite</translation>
    </message>
    <message>
        <source>event_achieving_export_msg_no_event</source>
        <translation type="unfinished">There is no recording within this period. Please reselect the date and time.</translation>
    </message>
    <message>
        <source>event_achieving_export_msg_no_select</source>
        <translation type="unfinished">Please select at least one camera.</translation>
    </message>
    <message>
        <source>event_achieving_export_name</source>
        <translation type="unfinished">Name</translation>
    </message>
    <message>
        <source>event_achieving_export_name_describe</source>
        <translation type="unfinished">Name</translation>
    </message>
    <message>
        <source>event_achieving_export_range_describe</source>
        <translation type="unfinished">Range</translation>
    </message>
    <message>
        <source>event_achieving_export_starting_msg</source>
        <translation type="unfinished">Starting</translation>
    </message>
    <message>
        <source>event_achieving_export_status_complete</source>
        <translation type="unfinished">Status complete</translation>
    </message>
    <message>
        <source>event_achieving_export_status_exporting</source>
        <translation type="unfinished">Exporting</translation>
    </message>
    <message>
        <source>event_achieving_export_status_failed</source>
        <translation type="unfinished">Status failed</translation>
    </message>
    <message>
        <source>event_achieving_export_status_no_space</source>
        <translation type="unfinished">Not enough space</translation>
    </message>
    <message>
        <source>event_achieving_export_status_space_check</source>
        <translation type="unfinished">Status space check</translation>
    </message>
    <message>
        <source>event_achieving_export_wizard_camera</source>
        <translation type="unfinished">Wizard camera</translation>
    </message>
    <message>
        <source>event_achieving_export_wizard_name</source>
        <translation type="unfinished">Wizard name</translation>
    </message>
    <message>
        <source>event_achieving_export_wizard_range</source>
        <translation type="unfinished">Wizard range</translation>
    </message>
    <message>
        <source>event_achieving_mount_auto_browse_events</source>
        <translation type="unfinished">Auto browse events</translation>
    </message>
    <message>
        <source>event_achieving_mount_browse_events</source>
        <translation type="unfinished">Browse events</translation>
    </message>
    <message>
        <source>event_achieving_mount_confirm_del</source>
        <translation type="unfinished">Are you sure you want to delete the selected mounted archive(s)?</translation>
    </message>
    <message>
        <source>event_achieving_mount_description</source>
        <translation type="unfinished">Description</translation>
    </message>
    <message>
        <source>event_achieving_mount_msg_invalid_name</source>
        <translation type="unfinished">Invalid name</translation>
    </message>
    <message>
        <source>event_achieving_mount_msg_is_mounted</source>
        <translation type="unfinished">Is mounted</translation>
    </message>
    <message>
        <source>event_achieving_mount_msg_no_select</source>
        <translation type="unfinished">No select</translation>
    </message>
    <message>
        <source>event_achieving_mount_msg_unbrowasble_event</source>
        <translation type="unfinished">Unbrowsable event</translation>
    </message>
    <message>
        <source>event_achieving_mount_name</source>
        <translation type="unfinished">Name</translation>
    </message>
    <message>
        <source>event_achieving_mount_select_mount</source>
        <translation type="unfinished">Select mount</translation>
    </message>
    <message>
        <source>event_achieving_mount_src</source>
        <translation type="unfinished">Source</translation>
    </message>
    <message>
        <source>event_achieving_mount_src_describe</source>
        <translation type="unfinished">Source</translation>
    </message>
    <message>
        <source>event_achieving_mount_status_disabled</source>
        <translation type="unfinished">Status disabled</translation>
    </message>
    <message>
        <source>event_achieving_mount_status_normal</source>
        <translation type="unfinished">Status normal</translation>
    </message>
    <message>
        <source>event_achieving_mount_status_unreachable</source>
        <translation type="unfinished">Status unreachable</translation>
    </message>
    <message>
        <source>event_achieving_mount_wizard_title</source>
        <translation type="unfinished">Wizard</translation>
    </message>
    <message>
        <source>event_achieving_no_archive_avail</source>
        <translation type="unfinished">No archive available</translation>
    </message>
    <message>
        <source>event_achieving_no_export_tip</source>
        <translation type="unfinished">No export</translation>
    </message>
    <message>
        <source>event_achieving_no_mount_tip</source>
        <translation type="unfinished">There are no mounted archives.</translation>
    </message>
    <message>
        <source>event_achieving_no_storage_tip</source>
        <translation type="unfinished">There is no storage.</translation>
    </message>
    <message>
        <source>event_achieving_read_only_tips</source>
        <translation type="unfinished">Read only</translation>
    </message>
    <message>
        <source>event_achieving_samba_is_not_enable_warning</source>
        <translation type="unfinished">Windows File Service will be enabled for this action. Do you want to continue?</translation>
    </message>
    <message>
        <source>event_achieving_select_server</source>
        <translation type="unfinished">Select server</translation>
    </message>
    <message>
        <source>event_achieving_source</source>
        <translation type="unfinished">Source</translation>
    </message>
    <message>
        <source>event_achieving_source_server</source>
        <translation type="unfinished">Source server</translation>
    </message>
    <message>
        <source>event_achieving_start_datetime</source>
        <translation type="unfinished">Start date and time</translation>
    </message>
    <message>
        <source>event_achieving_start_datetime_head</source>
        <translation type="unfinished">Start date and time</translation>
    </message>
    <message>
        <source>event_achieving_start_time</source>
        <translation type="unfinished">Start time</translation>
    </message>
    <message>
        <source>event_achieving_stop_datetime</source>
        <translation type="unfinished">Stop date and time</translation>
    </message>
    <message>
        <source>event_achieving_stop_datetime_head</source>
        <translation type="unfinished">Stop date and time</translation>
    </message>
    <message>
        <source>event_achieving_stop_time</source>
        <translation type="unfinished">Stop time</translation>
    </message>
    <message>
        <source>event_achieving_wizard_export</source>
        <translation type="unfinished">Wizard export</translation>
    </message>
    <message>
        <source>event_achieving_wizard_mount</source>
        <translation type="unfinished">Wizard mount</translation>
    </message>
    <message>
        <source>event_action_seek</source>
        <translation type="unfinished">Seek</translation>
    </message>
    <message>
        <source>event_action_title</source>
        <translation type="unfinished">Action</translation>
    </message>
    <message>
        <source>event_add_recording_storage</source>
        <translation type="unfinished">Add recording storage</translation>
    </message>
    <message>
        <source>event_archive_lock_all</source>
        <translation type="unfinished">Lock all</translation>
    </message>
    <message>
        <source>event_archive_lock_category</source>
        <translation type="unfinished">Lock this category</translation>
    </message>
    <message>
        <source>event_archive_lock_filtered</source>
        <translation type="unfinished">Lock filtered items</translation>
    </message>
    <message>
        <source>event_archive_lock_filtered_category</source>
        <translation type="unfinished">Lock filtered items in this category</translation>
    </message>
    <message>
        <source>event_archive_lock_page</source>
        <translation type="unfinished">Lock page</translation>
    </message>
    <message>
        <source>event_archive_lock_selected</source>
        <translation type="unfinished">Lock selected items</translation>
    </message>
    <message>
        <source>event_archive_no</source>
        <translation type="unfinished">No</translation>
    </message>
    <message>
        <source>event_archive_unlock_all</source>
        <translation type="unfinished">Unlock all</translation>
    </message>
    <message>
        <source>event_archive_unlock_category</source>
        <translation type="unfinished">Unlock this category</translation>
    </message>
    <message>
        <source>event_archive_unlock_filtered</source>
        <translation type="unfinished">Unlock filtered items</translation>
    </message>
    <message>
        <source>event_archive_unlock_filtered_category</source>
        <translation type="unfinished">Unlock filtered items in this category</translation>
    </message>
    <message>
        <source>event_archive_unlock_page</source>
        <translation type="unfinished">Unlock page</translation>
    </message>
    <message>
        <source>event_archive_unlock_selected</source>
        <translation type="unfinished">Unlock selected items</translation>
    </message>
    <message>
        <source>event_archive_yes</source>
        <translation type="unfinished">Yes</translation>
    </message>
    <message>
        <source>event_archiving</source>
        <translation type="unfinished">Archiving</translation>
    </message>
    <message>
        <source>event_archiving_wait</source>
        <translation type="unfinished">Archiving wait</translation>
    </message>
    <message>
        <source>event_auto_playlist</source>
        <translation type="unfinished">Auto playlist</translation>
    </message>
    <message>
        <source>event_cal_month1</source>
        <translation type="unfinished">January</translation>
    </message>
    <message>
        <source>event_cal_month10</source>
        <translation type="unfinished">October</translation>
    </message>
    <message>
        <source>event_cal_month11</source>
        <translation type="unfinished">November</translation>
    </message>
    <message>
        <source>event_cal_month12</source>
        <translation type="unfinished">December</translation>
    </message>
    <message>
        <source>event_cal_month2</source>
        <translation type="unfinished">February</translation>
    </message>
    <message>
        <source>event_cal_month3</source>
        <translation type="unfinished">March</translation>
    </message>
    <message>
        <source>event_cal_month4</source>
        <translation type="unfinished">April</translation>
    </message>
    <message>
        <source>event_cal_month5</source>
        <translation type="unfinished">May</translation>
    </message>
    <message>
        <source>event_cal_month6</source>
        <translation type="unfinished">June</translation>
    </message>
    <message>
        <source>event_cal_month7</source>
        <translation type="unfinished">July</translation>
    </message>
    <message>
        <source>event_cal_month8</source>
        <translation type="unfinished">August</translation>
    </message>
    <message>
        <source>event_cal_month9</source>
        <translation type="unfinished">September</translation>
    </message>
    <message>
        <source>event_cal_next_year</source>
        <translation type="unfinished">Next year</translation>
    </message>
    <message>
        <source>event_cal_prev_year</source>
        <translation type="unfinished">Previous year</translation>
    </message>
    <message>
        <source>event_cal_week1</source>
        <translation type="unfinished">Mon</translation>
    </message>
    <message>
        <source>event_cal_week2</source>
        <translation type="unfinished">Tue</translation>
    </message>
    <message>
        <source>event_cal_week3</source>
        <translation type="unfinished">Wed</translation>
    </message>
    <message>
        <source>event_cal_week4</source>
        <translation type="unfinished">Thu</translation>
    </message>
    <message>
        <source>event_cal_week5</source>
        <translation type="unfinished">Fri</translation>
    </message>
    <message>
        <source>event_cal_week6</source>
        <translation type="unfinished">Sat</translation>
    </message>
    <message>
        <source>event_cal_week7</source>
        <translation type="unfinished">Sun</translation>
    </message>
    <message>
        <source>event_create_auto_playlist</source>
        <translation type="unfinished">Create auto playlist</translation>
    </message>
    <message>
        <source>event_create_playlist</source>
        <translation type="unfinished">Create playlist</translation>
    </message>
    <message>
        <source>event_date</source>
        <translation type="unfinished">Date</translation>
    </message>
    <message>
        <source>event_datetime</source>
        <translation type="unfinished">Date and time</translation>
    </message>
    <message>
        <source>event_delete_arch_using_share</source>
        <translation type="unfinished">{0} archive task(s) are currently corresponding to this recording storage. Please modify storage settings or delete the corresponding tasks in the Stowhold application.</translation>
    </message>
    <message>
        <source>event_delete_category</source>
        <translation type="unfinished">Delete this category</translation>
    </message>
    <message>
        <source>event_delete_filtered</source>
        <translation type="unfinished">Delete filtered items</translation>
    </message>
    <message>
        <source>event_delete_filtered_category</source>
        <translation type="unfinished">Delete filtered items in this category</translation>
    </message>
    <message>
        <source>event_delete_migrating_share</source>
        <translation type="unfinished">{0} camera(s) are being migrated. To delete this recording storage, please wait for the completion of camera migration.</translation>
    </message>
    <message>
        <source>event_delete_page</source>
        <translation type="unfinished">Page</translation>
    </message>
    <message>
        <source>event_delete_selected</source>
        <translation type="unfinished">Delete selected items</translation>
    </message>
    <message>
        <source>event_delete_using_share</source>
        <translation type="unfinished">{0} camera(s) are currently corresponding to this recording storage. Please modify recording storage settings or delete the corresponding cameras in [IP Camera] page.</translation>
    </message>
    <message>
        <source>event_delete_using_share_snapshot</source>
        <translation type="unfinished">Using share snapshot</translation>
    </message>
    <message>
        <source>event_delete_using_share_transaction</source>
        <translation type="unfinished">Using share transaction</translation>
    </message>
    <message>
        <source>event_description</source>
        <translation type="unfinished">Description</translation>
    </message>
    <message>
        <source>event_detection_acap</source>
        <translation type="unfinished">ACAP</translation>
    </message>
    <message>
        <source>event_detection_alarm_level</source>
        <translation type="unfinished">Alarm level</translation>
    </message>
    <message>
        <source>event_detection_app_configuration</source>
        <translation type="unfinished">App configuration</translation>
    </message>
    <message>
        <source>event_detection_app_install_hint</source>
        <translation type="unfinished">App install</translation>
    </message>
    <message>
        <source>event_detection_app_sync_display_data_hint</source>
        <translation type="unfinished">App sync display data</translation>
    </message>
    <message>
        <source>event_detection_as_event</source>
        <translation type="unfinished">As event</translation>
    </message>
    <message>
        <source>event_detection_by_camera</source>
        <translation type="unfinished">By camera</translation>
    </message>
    <message>
        <source>event_detection_can_not_guarantee_sync</source>
        <translation type="unfinished">Can not guarantee sync</translation>
    </message>
    <message>
        <source>event_detection_detection_source</source>
        <translation type="unfinished">Detection source</translation>
    </message>
    <message>
        <source>event_detection_dio_active</source>
        <translation type="unfinished">Active</translation>
    </message>
    <message>
        <source>event_detection_dio_inactive</source>
        <translation type="unfinished">Inactive</translation>
    </message>
    <message>
        <source>event_detection_enter_value_between</source>
        <translation type="unfinished">Please enter a value between {0} and {1}.</translation>
    </message>
    <message>
        <source>event_detection_ignore_short_lived_motion</source>
        <translation type="unfinished">Ignore short lived motion</translation>
    </message>
    <message>
        <source>event_detection_installed</source>
        <translation type="unfinished">Installed</translation>
    </message>
    <message>
        <source>event_detection_live_view_edit</source>
        <translation type="unfinished">Live view edit</translation>
    </message>
    <message>
        <source>event_detection_non_triggered</source>
        <translation type="unfinished">Non triggered</translation>
    </message>
    <message>
        <source>event_detection_setting_apply_all_digital_inputs</source>
        <translation type="unfinished">Setting apply all digital inputs</translation>
    </message>
    <message>
        <source>event_detection_show_detected_area</source>
        <translation type="unfinished">Show detected area</translation>
    </message>
    <message>
        <source>event_detection_show_detected_line</source>
        <translation type="unfinished">Show detected line</translation>
    </message>
    <message>
        <source>event_detection_show_include_area</source>
        <translation type="unfinished">Show include area</translation>
    </message>
    <message>
        <source>event_detection_show_monitor_line</source>
        <translation type="unfinished">Show monitor line</translation>
    </message>
    <message>
        <source>event_detection_tampering</source>
        <translation type="unfinished">Tampering</translation>
    </message>
    <message>
        <source>event_detection_trigger_duration</source>
        <translation type="unfinished">Trigger duration</translation>
    </message>
    <message>
        <source>event_detection_trigger_state</source>
        <translation type="unfinished">Trigger state</translation>
    </message>
    <message>
        <source>event_display_title</source>
        <translation type="unfinished">Display</translation>
    </message>
    <message>
        <source>event_edit_playlist</source>
        <translation type="unfinished">Edit playlist</translation>
    </message>
    <message>
        <source>event_edit_recording_storage</source>
        <translation type="unfinished">Edit recording storage</translation>
    </message>
    <message>
        <source>event_event_archive</source>
        <translation type="unfinished">Archive</translation>
    </message>
    <message>
        <source>event_event_browser_suggestion</source>
        <translation type="unfinished">Browser suggestion</translation>
    </message>
    <message>
        <source>event_event_choose_camera</source>
        <translation type="unfinished">Choose camera</translation>
    </message>
    <message>
        <source>event_event_clear_archive</source>
        <translation type="unfinished">Clear archive</translation>
    </message>
    <message>
        <source>event_event_clip_download_hint</source>
        <translation type="unfinished">Clip download</translation>
    </message>
    <message>
        <source>event_event_clip_length</source>
        <translation type="unfinished">Clip length</translation>
    </message>
    <message>
        <source>event_event_clip_length_hint</source>
        <translation type="unfinished">Clip length</translation>
    </message>
    <message>
        <source>event_event_clip_start_time</source>
        <translation type="unfinished">Clip start time</translation>
    </message>
    <message>
        <source>event_event_col_archive</source>
        <translation type="unfinished">Locked</translation>
    </message>
    <message>
        <source>event_event_col_location</source>
        <translation type="unfinished">Location</translation>
    </message>
    <message>
        <source>event_event_col_mgr</source>
        <translation type="unfinished">Manager</translation>
    </message>
    <message>
        <source>event_event_col_name</source>
        <translation type="unfinished">Name</translation>
    </message>
    <message>
        <source>event_event_col_preview</source>
        <translation type="unfinished">Preview</translation>
    </message>
    <message>
        <source>event_event_col_reason</source>
        <translation type="unfinished">Mode</translation>
    </message>
    <message>
        <source>event_event_col_size</source>
        <translation type="unfinished">Size</translation>
    </message>
    <message>
        <source>event_event_col_start</source>
        <translation type="unfinished">Start</translation>
    </message>
    <message>
        <source>event_event_col_stop</source>
        <translation type="unfinished">Stop</translation>
    </message>
    <message>
        <source>event_event_controler</source>
        <translation type="unfinished">Controller</translation>
    </message>
    <message>
        <source>event_event_del_all_confirm_msg</source>
        <translation type="unfinished">Are you sure you want to delete all recordings?</translation>
    </message>
    <message>
        <source>event_event_del_all_warning</source>
        <translation type="unfinished">All recordings, except locked ones, will be deleted. Do you want to continue?</translation>
    </message>
    <message>
        <source>event_event_del_progress_prefix</source>
        <translation type="unfinished">Delete progress prefix</translation>
    </message>
    <message>
        <source>event_event_del_warning</source>
        <translation type="unfinished">Are you sure you want to delete the selected recording(s)?</translation>
    </message>
    <message>
        <source>event_event_detail</source>
        <translation type="unfinished">Detail</translation>
    </message>
    <message>
        <source>event_event_download_complete_file</source>
        <translation type="unfinished">Download complete file</translation>
    </message>
    <message>
        <source>event_event_download_recording_clip</source>
        <translation type="unfinished">Download recording clip</translation>
    </message>
    <message>
        <source>event_event_duration</source>
        <translation type="unfinished">Duration</translation>
    </message>
    <message>
        <source>event_event_export</source>
        <translation type="unfinished">Download</translation>
    </message>
    <message>
        <source>event_event_filter</source>
        <translation type="unfinished">Filter</translation>
    </message>
    <message>
        <source>event_event_filter_go</source>
        <translation type="unfinished">Go</translation>
    </message>
    <message>
        <source>event_event_filter_info</source>
        <translation type="unfinished">Filter information</translation>
    </message>
    <message>
        <source>event_event_lock_warning</source>
        <translation type="unfinished">Some recordings are locked and you need to unlock them before removing them.</translation>
    </message>
    <message>
        <source>event_event_management</source>
        <translation type="unfinished">Management</translation>
    </message>
    <message>
        <source>event_event_next_frame</source>
        <translation type="unfinished">Next frame</translation>
    </message>
    <message>
        <source>event_event_number</source>
        <translation type="unfinished">Number</translation>
    </message>
    <message>
        <source>event_event_pause</source>
        <translation type="unfinished">Pause</translation>
    </message>
    <message>
        <source>event_event_play</source>
        <translation type="unfinished">Play</translation>
    </message>
    <message>
        <source>event_event_playback</source>
        <translation type="unfinished">Playback</translation>
    </message>
    <message>
        <source>event_event_player</source>
        <translation type="unfinished">Player</translation>
    </message>
    <message>
        <source>event_event_pre_frame</source>
        <translation type="unfinished">Previous frame</translation>
    </message>
    <message>
        <source>event_event_rows_per_page</source>
        <translation type="unfinished">Rows per page</translation>
    </message>
    <message>
        <source>event_event_select_date</source>
        <translation type="unfinished">Select date</translation>
    </message>
    <message>
        <source>event_event_select_download_clip_time</source>
        <translation type="unfinished">Select download clip time</translation>
    </message>
    <message>
        <source>event_event_select_time</source>
        <translation type="unfinished">Select time</translation>
    </message>
    <message>
        <source>event_event_setting</source>
        <translation type="unfinished">Event Settings</translation>
    </message>
    <message>
        <source>event_event_source</source>
        <translation type="unfinished">Source</translation>
    </message>
    <message>
        <source>event_event_source_group</source>
        <translation type="unfinished">Source group</translation>
    </message>
    <message>
        <source>event_event_source_mount</source>
        <translation type="unfinished">Source mount</translation>
    </message>
    <message>
        <source>event_event_source_remote</source>
        <translation type="unfinished">Source remote</translation>
    </message>
    <message>
        <source>event_event_status</source>
        <translation type="unfinished">Status</translation>
    </message>
    <message>
        <source>event_event_status_deleted</source>
        <translation type="unfinished">Status deleted</translation>
    </message>
    <message>
        <source>event_event_status_deleting</source>
        <translation type="unfinished">Status deleting</translation>
    </message>
    <message>
        <source>event_event_status_locked</source>
        <translation type="unfinished">Locked</translation>
    </message>
    <message>
        <source>event_event_status_locking</source>
        <translation type="unfinished">Status locking</translation>
    </message>
    <message>
        <source>event_event_status_recorded</source>
        <translation type="unfinished">Status recorded</translation>
    </message>
    <message>
        <source>event_event_status_recording</source>
        <translation type="unfinished">Status recording</translation>
    </message>
    <message>
        <source>event_event_status_truncating</source>
        <translation type="unfinished">Status truncating</translation>
    </message>
    <message>
        <source>event_event_status_unlocking</source>
        <translation type="unfinished">Status unlocking</translation>
    </message>
    <message>
        <source>event_event_stop</source>
        <translation type="unfinished">Stop</translation>
    </message>
    <message>
        <source>event_event_stop_recording</source>
        <translation type="unfinished">Stop recording</translation>
    </message>
    <message>
        <source>event_event_time</source>
        <translation type="unfinished">Time</translation>
    </message>
    <message>
        <source>event_event_time_from</source>
        <translation type="unfinished">From</translation>
    </message>
    <message>
        <source>event_event_time_range_error</source>
        <translation type="unfinished">The end time must be later than the start time.</translation>
    </message>
    <message>
        <source>event_event_time_to</source>
        <translation type="unfinished">To</translation>
    </message>
    <message>
        <source>event_event_timeline</source>
        <translation type="unfinished">Timeline</translation>
    </message>
    <message>
        <source>event_event_unarchive</source>
        <translation type="unfinished">Unarchive</translation>
    </message>
    <message>
        <source>event_fast_forward</source>
        <translation type="unfinished">Fast forward</translation>
    </message>
    <message>
        <source>event_force_rotate_free_size</source>
        <translation type="unfinished">Force rotate free size</translation>
    </message>
    <message>
        <source>event_next_event</source>
        <translation type="unfinished">Next</translation>
    </message>
    <message>
        <source>event_next_page</source>
        <translation type="unfinished">Next page</translation>
    </message>
    <message>
        <source>event_no_event_tip</source>
        <translation type="unfinished">No event</translation>
    </message>
    <message>
        <source>event_no_event_to_operation</source>
        <translation type="unfinished">No event to operation</translation>
    </message>
    <message>
        <source>event_no_event_to_play</source>
        <translation type="unfinished">There is no recording to play.</translation>
    </message>
    <message>
        <source>event_no_next_event</source>
        <translation type="unfinished">No next event</translation>
    </message>
    <message>
        <source>event_no_previous_event</source>
        <translation type="unfinished">No previous event</translation>
    </message>
    <message>
        <source>event_non_recording_mode</source>
        <translation type="unfinished">Non recording mode</translation>
    </message>
    <message>
        <source>event_non_sync_mode</source>
        <translation type="unfinished">Switch to non-sync mode</translation>
    </message>
    <message>
        <source>event_playback_title</source>
        <translation type="unfinished">Playback</translation>
    </message>
    <message>
        <source>event_player_cnt_limit</source>
        <translation type="unfinished">Player count limit</translation>
    </message>
    <message>
        <source>event_player_section</source>
        <translation type="unfinished">Player section</translation>
    </message>
    <message>
        <source>event_player_time</source>
        <translation type="unfinished">Player time</translation>
    </message>
    <message>
        <source>event_playlist</source>
        <translation type="unfinished">Playlist</translation>
    </message>
    <message>
        <source>event_previous_event</source>
        <translation type="unfinished">Previous</translation>
    </message>
    <message>
        <source>event_previous_page</source>
        <translation type="unfinished">Previous page</translation>
    </message>
    <message>
        <source>event_recording_event_undownloadable</source>
        <translation type="unfinished">Recording event undownloadable</translation>
    </message>
    <message>
        <source>event_recording_existed</source>
        <translation type="unfinished">Recording existed</translation>
    </message>
    <message>
        <source>event_recordings</source>
        <translation type="unfinished">Recordings</translation>
    </message>
    <message>
        <source>event_repeat_all_btn_title</source>
        <translation type="unfinished">Repeat all button</translation>
    </message>
    <message>
        <source>event_repeat_one_btn_title</source>
        <translation type="unfinished">Repeat one button</translation>
    </message>
    <message>
        <source>event_rotation_settings</source>
        <translation type="unfinished">Rotation settings</translation>
    </message>
    <message>
        <source>event_rotation_settings_tip</source>
        <translation type="unfinished">Rotation settings</translation>
    </message>
    <message>
        <source>event_seek_description</source>
        <translation type="unfinished">Seek description</translation>
    </message>
    <message>
        <source>event_select_playlist_desc</source>
        <translation type="unfinished">Select playlist</translation>
    </message>
    <message>
        <source>event_slow_down</source>
        <translation type="unfinished">Slow motion</translation>
    </message>
    <message>
        <source>event_some_event_not_exist</source>
        <translation type="unfinished">Some recordings no longer exist.</translation>
    </message>
    <message>
        <source>event_sort_by_time</source>
        <translation type="unfinished">Sort by time</translation>
    </message>
    <message>
        <source>event_switch_to_sync_mode</source>
        <translation type="unfinished">Switch to sync mode</translation>
    </message>
    <message>
        <source>event_sync_mode</source>
        <translation type="unfinished">Sync Mode</translation>
    </message>
    <message>
        <source>event_sync_playback</source>
        <translation type="unfinished">Sync playback</translation>
    </message>
    <message>
        <source>event_syncing</source>
        <translation type="unfinished">Syncing</translation>
    </message>
    <message>
        <source>event_time_ascending</source>
        <translation type="unfinished">Time ascending</translation>
    </message>
    <message>
        <source>event_time_descending</source>
        <translation type="unfinished">Time descending</translation>
    </message>
    <message>
        <source>event_timeline_1h</source>
        <translation type="unfinished">Timeline 1 hour</translation>
    </message>
    <message>
        <source>event_timeline_24h</source>
        <translation type="unfinished">Timeline 24 hours</translation>
    </message>
    <message>
        <source>event_timeline_description</source>
        <translation type="unfinished">Timeline description</translation>
    </message>
    <message>
        <source>event_timeline_layout_win_title</source>
        <translation type="unfinished">Timeline Layout Management</translation>
    </message>
    <message>
        <source>event_timespan_title</source>
        <translation type="unfinished">Time span</translation>
    </message>
    <message>
        <source>event_total_events</source>
        <translation type="unfinished">Total events</translation>
    </message>
    <message>
        <source>event_truncate_recording</source>
        <translation type="unfinished">Truncate the recording</translation>
    </message>
    <message>
        <source>event_view_cameras</source>
        <translation type="unfinished">View cameras</translation>
    </message>
    <message>
        <source>extlang_afterPageText</source>
        <translation type="unfinished">of {0}</translation>
    </message>
    <message>
        <source>extlang_alphaText</source>
        <translation type="unfinished">This field should only contain letters and _</translation>
    </message>
    <message>
        <source>extlang_alphanumText</source>
        <translation type="unfinished">This field should only contain letters, numbers and _</translation>
    </message>
    <message>
        <source>extlang_apr</source>
        <translation type="unfinished">Apr</translation>
    </message>
    <message>
        <source>extlang_aug</source>
        <translation type="unfinished">Aug</translation>
    </message>
    <message>
        <source>extlang_beforePageText</source>
        <translation type="unfinished">Page</translation>
    </message>
    <message>
        <source>extlang_cancel</source>
        <translation type="unfinished">Cancel</translation>
    </message>
    <message>
        <source>extlang_closeText</source>
        <translation type="unfinished">Close</translation>
    </message>
    <message>
        <source>extlang_columnsText</source>
        <translation type="unfinished">Columns</translation>
    </message>
    <message>
        <source>extlang_ddText</source>
        <translation type="unfinished">{0} selected row(s)</translation>
    </message>
    <message>
        <source>extlang_dec</source>
        <translation type="unfinished">Dec</translation>
    </message>
    <message>
        <source>extlang_displaypage</source>
        <translation type="unfinished">Displaying {0} - {1} of {2}</translation>
    </message>
    <message>
        <source>extlang_emailText</source>
        <translation type="unfinished">This field should be an e-mail address in the format &quot;user@example.com&quot;</translation>
    </message>
    <message>
        <source>extlang_feb</source>
        <translation type="unfinished">Feb</translation>
    </message>
    <message>
        <source>extlang_fieldblank</source>
        <translation type="unfinished">This field is required.</translation>
    </message>
    <message>
        <source>extlang_fieldmaxlen</source>
        <translation type="unfinished">The maximum length for this field is {0}.</translation>
    </message>
    <message>
        <source>extlang_fieldminlen</source>
        <translation type="unfinished">The minimum length for this field is {0}.</translation>
    </message>
    <message>
        <source>extlang_firstpage</source>
        <translation type="unfinished">First page</translation>
    </message>
    <message>
        <source>extlang_friday</source>
        <translation type="unfinished">Friday</translation>
    </message>
    <message>
        <source>extlang_invalidText</source>
        <translation type="unfinished">The value in this field is invalid.</translation>
    </message>
    <message>
        <source>extlang_invalidnumber</source>
        <translation type="unfinished">{0} is not a valid number.</translation>
    </message>
    <message>
        <source>extlang_jan</source>
        <translation type="unfinished">Jan</translation>
    </message>
    <message>
        <source>extlang_jul</source>
        <translation type="unfinished">Jul</translation>
    </message>
    <message>
        <source>extlang_jun</source>
        <translation type="unfinished">Jun</translation>
    </message>
    <message>
        <source>extlang_lastpage</source>
        <translation type="unfinished">Last page</translation>
    </message>
    <message>
        <source>extlang_loading</source>
        <translation type="unfinished">Loading...</translation>
    </message>
    <message>
        <source>extlang_lockText</source>
        <translation type="unfinished">Lock Column</translation>
    </message>
    <message>
        <source>extlang_mar</source>
        <translation type="unfinished">Mar</translation>
    </message>
    <message>
        <source>extlang_maxdate</source>
        <translation type="unfinished">The date in this field must be before {0}.</translation>
    </message>
    <message>
        <source>extlang_maxnumber</source>
        <translation type="unfinished">The maximum value for this field is {0}.</translation>
    </message>
    <message>
        <source>extlang_may</source>
        <translation type="unfinished">May</translation>
    </message>
    <message>
        <source>extlang_mindate</source>
        <translation type="unfinished">The date in this field must be after {0}.</translation>
    </message>
    <message>
        <source>extlang_minnumber</source>
        <translation type="unfinished">The minimum value for this field is {0}.</translation>
    </message>
    <message>
        <source>extlang_monday</source>
        <translation type="unfinished">Monday</translation>
    </message>
    <message>
        <source>extlang_monthYearText</source>
        <translation type="unfinished">Choose a month</translation>
    </message>
    <message>
        <source>extlang_nextmonth</source>
        <translation type="unfinished">Next month</translation>
    </message>
    <message>
        <source>extlang_nextpage</source>
        <translation type="unfinished">Next page</translation>
    </message>
    <message>
        <source>extlang_no</source>
        <translation type="unfinished">No</translation>
    </message>
    <message>
        <source>extlang_nov</source>
        <translation type="unfinished">Nov</translation>
    </message>
    <message>
        <source>extlang_oct</source>
        <translation type="unfinished">Oct</translation>
    </message>
    <message>
        <source>extlang_ok</source>
        <translation type="unfinished">OK</translation>
    </message>
    <message>
        <source>extlang_pagenodata</source>
        <translation type="unfinished">No data to display</translation>
    </message>
    <message>
        <source>extlang_prevmonth</source>
        <translation type="unfinished">Previous month</translation>
    </message>
    <message>
        <source>extlang_prevpage</source>
        <translation type="unfinished">Previous page</translation>
    </message>
    <message>
        <source>extlang_refresh</source>
        <translation type="unfinished">Refresh</translation>
    </message>
    <message>
        <source>extlang_saturday</source>
        <translation type="unfinished">Saturday</translation>
    </message>
    <message>
        <source>extlang_sep</source>
        <translation type="unfinished">Sep</translation>
    </message>
    <message>
        <source>extlang_sortAscText</source>
        <translation type="unfinished">Sort Ascending</translation>
    </message>
    <message>
        <source>extlang_sortDescText</source>
        <translation type="unfinished">Sort Descending</translation>
    </message>
    <message>
        <source>extlang_sunday</source>
        <translation type="unfinished">Sunday</translation>
    </message>
    <message>
        <source>extlang_thursday</source>
        <translation type="unfinished">Thursday</translation>
    </message>
    <message>
        <source>extlang_todayText</source>
        <translation type="unfinished">Today</translation>
    </message>
    <message>
        <source>extlang_todayTip</source>
        <translation type="unfinished">{0} (Spacebar)</translation>
    </message>
    <message>
        <source>extlang_tomorrow</source>
        <translation type="unfinished">Tomorrow</translation>
    </message>
    <message>
        <source>extlang_tuesday</source>
        <translation type="unfinished">Tuesday</translation>
    </message>
    <message>
        <source>extlang_unlockText</source>
        <translation type="unfinished">Unlock Column</translation>
    </message>
    <message>
        <source>extlang_urlText</source>
        <translation type="unfinished">This field should be a URL in the format &quot;http://www.example.com&quot;</translation>
    </message>
    <message>
        <source>extlang_wednesday</source>
        <translation type="unfinished">Wednesday</translation>
    </message>
    <message>
        <source>extlang_yes</source>
        <translation type="unfinished">Yes</translation>
    </message>
    <message>
        <source>failover_after_restore_notice</source>
        <translation type="unfinished">Configuration of the recording server will be restored to the status before failover. You can use the options below to determine whether to archive the recordings and snapshots during the failover.</translation>
    </message>
    <message>
        <source>failover_after_server_restore</source>
        <translation type="unfinished">Failback Setting</translation>
    </message>
    <message>
        <source>failover_confirm_stop_failover</source>
        <translation type="unfinished">This server is under failover. This action will stop the failover status and clear all data on the failover server. Are you sure you want to continue?</translation>
    </message>
    <message>
        <source>failover_confirm_stop_failover_will_delete_data</source>
        <translation type="unfinished">I understand that the data on the failover server will be permanently removed and cannot be restored.</translation>
    </message>
    <message>
        <source>failover_desktop_alert_msg</source>
        <translation type="unfinished">This server has failed over to another recording server. See {0}Central Management{1} for details.</translation>
    </message>
    <message>
        <source>failover_desktop_alert_msg_non_admin</source>
        <translation type="unfinished">This server has failed over to another recording server. Please contact your administrator.</translation>
    </message>
    <message>
        <source>failover_enable_auto_failover</source>
        <translation type="unfinished">Enable automatic failover</translation>
    </message>
    <message>
        <source>failover_enable_auto_restore</source>
        <translation type="unfinished">Stop failover automatically when the recording server comes back to normal</translation>
    </message>
    <message>
        <source>failover_enable_auto_restore_info</source>
        <translation type="unfinished">With this option enabled, system will automatically stop the failover status when the failed over recording server comes back to normal, and restore the service according to your failback setting.</translation>
    </message>
    <message>
        <source>failover_failed_over_icon_tooltip</source>
        <translation type="unfinished">This recording server is failed over. Please check the issue as soon as possible.@LTS@br@GTS@@LTS@b@GTS@Note: @LTS@/b@GTS@Please do not disable or delete the recording server to avoid terminating the failover.</translation>
    </message>
    <message>
        <source>failover_failed_over_icon_tooltip_fail_serv</source>
        <translation type="unfinished">Failed over icon tooltip fail server</translation>
    </message>
    <message>
        <source>failover_failover_abnormal_tip</source>
        <translation type="unfinished">The failover server is currently abnormal. Please check issue as soon as possible.</translation>
    </message>
    <message>
        <source>failover_failover_condition</source>
        <translation type="unfinished">Trigger Settings</translation>
    </message>
    <message>
        <source>failover_failover_condition_info</source>
        <translation type="unfinished">Under this section, you can set the conditions to trigger the automatic failover. You can also maually perform failover in the Recording Server tab.</translation>
    </message>
    <message>
        <source>failover_failover_err_tip</source>
        <translation type="unfinished">Failed to trigger failover. Possible reasons include:@LTS@br@GTS@* No available failover servers@LTS@br@GTS@* Abnormal CMS connectivity</translation>
    </message>
    <message>
        <source>failover_failover_functionality</source>
        <translation type="unfinished">Functionality</translation>
    </message>
    <message>
        <source>failover_failover_info</source>
        <translation type="unfinished">Failover Range</translation>
    </message>
    <message>
        <source>failover_failover_mask_reason_info</source>
        <translation type="unfinished">This server is not available because of a failover ({0}).</translation>
    </message>
    <message>
        <source>failover_failover_setting</source>
        <translation type="unfinished">Failover Setting</translation>
    </message>
    <message>
        <source>failover_function_stop_recording</source>
        <translation type="unfinished">Full (except recording)</translation>
    </message>
    <message>
        <source>failover_manual_failover</source>
        <translation type="unfinished">Manual Failover</translation>
    </message>
    <message>
        <source>failover_manual_start</source>
        <translation type="unfinished">Manual start</translation>
    </message>
    <message>
        <source>failover_manual_stop</source>
        <translation type="unfinished">Manual stop</translation>
    </message>
    <message>
        <source>failover_no_available_failover_server</source>
        <translation type="unfinished">No available failover servers now.</translation>
    </message>
    <message>
        <source>failover_op_not_allow</source>
        <translation type="unfinished">This operation is not allowed.</translation>
    </message>
    <message>
        <source>failover_op_not_allow_partial</source>
        <translation type="unfinished">This operation is not allowed on some of the selected items.</translation>
    </message>
    <message>
        <source>failover_reason</source>
        <translation type="unfinished">Reason</translation>
    </message>
    <message>
        <source>failover_rec_disablepkg_cancel_failover_alert</source>
        <translation type="unfinished">Tarnwatch on the recording server has been stopped. This action will remove all recordings on the failover server. Are you sure you want to continue?</translation>
    </message>
    <message>
        <source>failover_rec_discon_cancel_failover_alert</source>
        <translation type="unfinished">The recording server has been disconnected. This action will remove all recordings on the failover server. Are you sure you want to continue?</translation>
    </message>
    <message>
        <source>failover_rec_uninstall_cancel_failover_alert</source>
        <translation type="unfinished">Tarnwatch on the recording server has been uninstalled. This action will remove all recordings on the failover server. Are you sure you want to continue?</translation>
    </message>
    <message>
        <source>failover_rec_upgradepkg_cancel_failover_alert</source>
        <translation type="unfinished">Tarnwatch on the recording server is being updated. This action will remove all recordings on the failover server. Are you sure you want to continue?</translation>
    </message>
    <message>
        <source>failover_recovering</source>
        <translation type="unfinished">restoring</translation>
    </message>
    <message>
        <source>failover_replace_alert_content</source>
        <translation type="unfinished">Replace alert content</translation>
    </message>
    <message>
        <source>failover_replace_by_failover_serv</source>
        <translation type="unfinished">Replace with currently paired failover server</translation>
    </message>
    <message>
        <source>failover_replace_by_failover_serv_info</source>
        <translation type="unfinished">Pairing mode of this server will become [Recording server].</translation>
    </message>
    <message>
        <source>failover_replace_by_recording_serv</source>
        <translation type="unfinished">Replace with another available recording server</translation>
    </message>
    <message>
        <source>failover_replace_by_recording_serv_info</source>
        <translation type="unfinished">All configuration and recordings of the selected server will be overwritten by those on the original server.</translation>
    </message>
    <message>
        <source>failover_replace_target_server</source>
        <translation type="unfinished">Replace protected server</translation>
    </message>
    <message>
        <source>failover_select_failover_server</source>
        <translation type="unfinished">Select failover server</translation>
    </message>
    <message>
        <source>failover_stop_failover</source>
        <translation type="unfinished">Stop Failover</translation>
    </message>
    <message>
        <source>failover_stop_failover_alert</source>
        <translation type="unfinished">This server is under failover. This action will stop the failover status. Are you sure you want to continue?</translation>
    </message>
    <message>
        <source>failover_stop_manual_failover</source>
        <translation type="unfinished">Stop manual failover</translation>
    </message>
    <message>
        <source>failover_stop_recover</source>
        <translation type="unfinished">Stop Restoration</translation>
    </message>
    <message>
        <source>failover_storage_condition</source>
        <translation type="unfinished">Storage status</translation>
    </message>
    <message>
        <source>failover_switch_failover_mode</source>
        <translation type="unfinished">Switch to Failover Server Mode</translation>
    </message>
    <message>
        <source>failover_switch_failover_mode_confirm</source>
        <translation type="unfinished">I understand that, after the switch to failover server mode, the data on this server will be permanently removed and cannot be restored.</translation>
    </message>
    <message>
        <source>failover_switch_failover_mode_warning</source>
        <translation type="unfinished">Switching the failover mode stops the failover settings in use. Do you want to continue?</translation>
    </message>
    <message>
        <source>failover_sync_recording</source>
        <translation type="unfinished">Failback with the recordings and snapshots taken during the failover</translation>
    </message>
    <message>
        <source>failover_sync_recording_info</source>
        <translation type="unfinished">Recordings of cameras added during failover will be excluded.</translation>
    </message>
    <message>
        <source>failover_sync_tq_setting</source>
        <translation type="unfinished">Sync Tarnwatch setting</translation>
    </message>
    <message>
        <source>failover_target</source>
        <translation type="unfinished">Protected Server</translation>
    </message>
    <message>
        <source>file_selector_error_not_video_file</source>
        <translation type="unfinished">Error not video file</translation>
    </message>
    <message>
        <source>file_selector_no_files_in_folder</source>
        <translation type="unfinished">No files in folder</translation>
    </message>
    <message>
        <source>file_selector_select_file</source>
        <translation type="unfinished">Select file</translation>
    </message>
    <message>
        <source>firmware_update_beta</source>
        <translation type="unfinished">Beta</translation>
    </message>
    <message>
        <source>firmware_update_firmware_update</source>
        <translation type="unfinished">Firmware Upgrade</translation>
    </message>
    <message>
        <source>firmware_update_full_upgrade_tip</source>
        <translation type="unfinished">Full upgrade</translation>
    </message>
    <message>
        <source>firmware_update_no_new_update</source>
        <translation type="unfinished">Your Tarnwatch version is up-to-date.</translation>
    </message>
    <message>
        <source>firmware_update_preparing_wait_tip</source>
        <translation type="unfinished">Preparing wait</translation>
    </message>
    <message>
        <source>firmware_update_update_desc1</source>
        <translation type="unfinished">New Tarnwatch with enhanced functions and improved performance might be available. </translation>
    </message>
    <message>
        <source>firmware_update_update_tq_upgrade</source>
        <translation type="unfinished">{0} is ready to update.</translation>
    </message>
    <message>
        <source>firmware_update_uploading_wait_tip</source>
        <translation type="unfinished">Uploading wait</translation>
    </message>
    <message>
        <source>fisheye_double_panorama</source>
        <translation type="unfinished">Double panorama</translation>
    </message>
    <message>
        <source>fisheye_fisheye_dewarping</source>
        <translation type="unfinished">Fisheye dewarping</translation>
    </message>
    <message>
        <source>fisheye_fisheye_region_management</source>
        <translation type="unfinished">Fisheye region management</translation>
    </message>
    <message>
        <source>fisheye_hemi</source>
        <translation type="unfinished">Hemisphere</translation>
    </message>
    <message>
        <source>fisheye_original_view</source>
        <translation type="unfinished">Original view</translation>
    </message>
    <message>
        <source>fisheye_panorama</source>
        <translation type="unfinished">Panorama</translation>
    </message>
    <message>
        <source>fisheye_quad_view</source>
        <translation type="unfinished">Quad view</translation>
    </message>
    <message>
        <source>fisheye_region</source>
        <translation type="unfinished">Region</translation>
    </message>
    <message>
        <source>fisheye_region_confirm_delete</source>
        <translation type="unfinished">Are you sure you want to delete the selected region(s)?</translation>
    </message>
    <message>
        <source>fisheye_triple_view</source>
        <translation type="unfinished">Triple view</translation>
    </message>
    <message>
        <source>global_search_emap</source>
        <translation type="unfinished">E-map</translation>
    </message>
    <message>
        <source>global_search_viewdeck</source>
        <translation type="unfinished">Viewdeck</translation>
    </message>
    <message>
        <source>guard_all_presets</source>
        <translation type="unfinished">All presets</translation>
    </message>
    <message>
        <source>guard_drag_hint</source>
        <translation type="unfinished">Drag</translation>
    </message>
    <message>
        <source>guard_guard_alert_no_guard</source>
        <translation type="unfinished">No guard</translation>
    </message>
    <message>
        <source>guard_guard_alert_select_preset</source>
        <translation type="unfinished">Select preset</translation>
    </message>
    <message>
        <source>guard_guard_path</source>
        <translation type="unfinished">Path</translation>
    </message>
    <message>
        <source>guard_guard_patrol_path_2</source>
        <translation type="unfinished">Patrol path 2</translation>
    </message>
    <message>
        <source>guard_guard_patrol_path_3</source>
        <translation type="unfinished">Patrol path 3</translation>
    </message>
    <message>
        <source>guard_guard_patrol_path_4</source>
        <translation type="unfinished">Patrol path 4</translation>
    </message>
    <message>
        <source>guard_guard_patrol_preset_info</source>
        <translation type="unfinished">Patrol preset information</translation>
    </message>
    <message>
        <source>guard_guard_preset_limit_remind</source>
        <translation type="unfinished">No more presets can be added to the camera guard.</translation>
    </message>
    <message>
        <source>guard_guard_preset_select_add_new</source>
        <translation type="unfinished">Preset select add new</translation>
    </message>
    <message>
        <source>guard_guard_preset_select_exist</source>
        <translation type="unfinished">Preset select exist</translation>
    </message>
    <message>
        <source>guard_guard_preset_set_direction</source>
        <translation type="unfinished">Preset set direction</translation>
    </message>
    <message>
        <source>guard_guard_select_patrol_mode</source>
        <translation type="unfinished">Select patrol mode</translation>
    </message>
    <message>
        <source>guard_guard_set_patrol_info</source>
        <translation type="unfinished">Set patrol information</translation>
    </message>
    <message>
        <source>guard_guard_set_preset</source>
        <translation type="unfinished">Set preset</translation>
    </message>
    <message>
        <source>guard_guard_setting</source>
        <translation type="unfinished">Guard Settings</translation>
    </message>
    <message>
        <source>guard_guard_wizard</source>
        <translation type="unfinished">Wizard</translation>
    </message>
    <message>
        <source>guard_guard_wizard_welcome_desc</source>
        <translation type="unfinished">Wizard welcome</translation>
    </message>
    <message>
        <source>guard_guard_wizard_welcome_header</source>
        <translation type="unfinished">Wizard welcome</translation>
    </message>
    <message>
        <source>guard_included_presets</source>
        <translation type="unfinished">Included presets</translation>
    </message>
    <message>
        <source>guard_pan_tilt</source>
        <translation type="unfinished">Pan tilt</translation>
    </message>
    <message>
        <source>guard_patrol_schedule</source>
        <translation type="unfinished">Patrol schedule</translation>
    </message>
    <message>
        <source>guard_preset_count</source>
        <translation type="unfinished">Preset count</translation>
    </message>
    <message>
        <source>guard_ptz_speed_control</source>
        <translation type="unfinished">PTZ speed control</translation>
    </message>
    <message>
        <source>guard_too_few_preset_hint</source>
        <translation type="unfinished">A patrol needs at least {0} presets.</translation>
    </message>
    <message>
        <source>hardware_applicable_resolution</source>
        <translation type="unfinished">Applicable resolution</translation>
    </message>
    <message>
        <source>hardware_custom_limit_hint</source>
        <translation type="unfinished">Custom limit</translation>
    </message>
    <message>
        <source>hardware_enable_hardware_decoder</source>
        <translation type="unfinished">Enable GPU decoder to offload work from CPU</translation>
    </message>
    <message>
        <source>hardware_hardware_acceleration_description</source>
        <translation type="unfinished">By leveraging the decoding capabilities of GPU (@LTS@b@GTS@{0}@LTS@/b@GTS@), CPU loading can be efficiently reduced for smoother streaming display. The number of supported decoding channels will also be increased on the same device.</translation>
    </message>
    <message>
        <source>hardware_hardware_acceleration_tab</source>
        <translation type="unfinished">GPU Acceleration</translation>
    </message>
    <message>
        <source>hardware_hardware_device</source>
        <translation type="unfinished">Hardware device</translation>
    </message>
    <message>
        <source>hardware_intelligent_adjustment</source>
        <translation type="unfinished">Intelligent adjustment</translation>
    </message>
    <message>
        <source>hardware_manual_adjustment</source>
        <translation type="unfinished">Manual adjustment</translation>
    </message>
    <message>
        <source>hardware_max_channel_count</source>
        <translation type="unfinished">Maximum channel count</translation>
    </message>
    <message>
        <source>hardware_os_support_hint</source>
        <translation type="unfinished">GPU acceleration is not available in Tarnwatch Client on Linux: video is decoded by the CPU. For more information, please refer to {0}FAQ{1}.</translation>
    </message>
    <message>
        <source>hardware_resolution_option</source>
        <translation type="unfinished">{0} included and above</translation>
    </message>
    <message>
        <source>hardware_setting_apply_hint</source>
        <translation type="unfinished">The modified settings will be applied after re-starting the player.</translation>
    </message>
    <message>
        <source>hardware_show_label</source>
        <translation type="unfinished">Label the video streams that are using GPU decoding on the screen</translation>
    </message>
    <message>
        <source>hardware_show_label_hint</source>
        <translation type="unfinished">Show</translation>
    </message>
    <message>
        <source>hardware_undetectable</source>
        <translation type="unfinished">Undetectable</translation>
    </message>
    <message>
        <source>hardware_unsupported_device_hint</source>
        <translation type="unfinished">This hardware device does not support GPU acceleration. For more information, please refer to {0}FAQ{1}.</translation>
    </message>
    <message>
        <source>helpbrowser_apptitle</source>
        <translation type="unfinished">Help</translation>
    </message>
    <message>
        <source>helpbrowser_error</source>
        <translation type="unfinished">Error</translation>
    </message>
    <message>
        <source>helpbrowser_font_extra_large</source>
        <translation type="unfinished">Extra Large</translation>
    </message>
    <message>
        <source>helpbrowser_font_large</source>
        <translation type="unfinished">Large</translation>
    </message>
    <message>
        <source>helpbrowser_font_normal</source>
        <translation type="unfinished">Normal</translation>
    </message>
    <message>
        <source>helpbrowser_font_size</source>
        <translation type="unfinished">Font size</translation>
    </message>
    <message>
        <source>helpbrowser_hbtoc</source>
        <translation type="unfinished">Contents</translation>
    </message>
    <message>
        <source>helpbrowser_help_from_hb</source>
        <translation type="unfinished">Offline</translation>
    </message>
    <message>
        <source>helpbrowser_help_from_ulvo</source>
        <translation type="unfinished">Online</translation>
    </message>
    <message>
        <source>helpbrowser_help_source</source>
        <translation type="unfinished">Source</translation>
    </message>
    <message>
        <source>helpbrowser_home</source>
        <translation type="unfinished">Home</translation>
    </message>
    <message>
        <source>helpbrowser_nextpage</source>
        <translation type="unfinished">Next page</translation>
    </message>
    <message>
        <source>helpbrowser_options</source>
        <translation type="unfinished">Options</translation>
    </message>
    <message>
        <source>helpbrowser_prevpage</source>
        <translation type="unfinished">Previous page</translation>
    </message>
    <message>
        <source>helpbrowser_search</source>
        <translation type="unfinished">Search</translation>
    </message>
    <message>
        <source>helpbrowser_search_results</source>
        <translation type="unfinished">Search results</translation>
    </message>
    <message>
        <source>helpbrowser_searching</source>
        <translation type="unfinished">Searching</translation>
    </message>
    <message>
        <source>helpbrowser_title</source>
        <translation type="unfinished">Help</translation>
    </message>
    <message>
        <source>helptoc_about</source>
        <translation type="unfinished">About</translation>
    </message>
    <message>
        <source>helptoc_acap</source>
        <translation type="unfinished">ACAP</translation>
    </message>
    <message>
        <source>helptoc_access_controller_advanced</source>
        <translation type="unfinished">Advanced</translation>
    </message>
    <message>
        <source>helptoc_access_controller_list</source>
        <translation type="unfinished">Controllers</translation>
    </message>
    <message>
        <source>helptoc_access_controller_logcenter</source>
        <translation type="unfinished">Log Center</translation>
    </message>
    <message>
        <source>helptoc_access_rule</source>
        <translation type="unfinished">Access rule</translation>
    </message>
    <message>
        <source>helptoc_account</source>
        <translation type="unfinished">Account</translation>
    </message>
    <message>
        <source>helptoc_action_rule</source>
        <translation type="unfinished">Action Rule</translation>
    </message>
    <message>
        <source>helptoc_action_rule_list</source>
        <translation type="unfinished">Action rule list</translation>
    </message>
    <message>
        <source>helptoc_advance</source>
        <translation type="unfinished">Advance</translation>
    </message>
    <message>
        <source>helptoc_advanced</source>
        <translation type="unfinished">Advanced</translation>
    </message>
    <message>
        <source>helptoc_advanced_tab_addons</source>
        <translation type="unfinished">Add-ons</translation>
    </message>
    <message>
        <source>helptoc_alert_history</source>
        <translation type="unfinished">History</translation>
    </message>
    <message>
        <source>helptoc_alert_panel</source>
        <translation type="unfinished">Alert Panel</translation>
    </message>
    <message>
        <source>helptoc_alert_title</source>
        <translation type="unfinished">Alert</translation>
    </message>
    <message>
        <source>helptoc_application</source>
        <translation type="unfinished">Application</translation>
    </message>
    <message>
        <source>helptoc_arch_settings</source>
        <translation type="unfinished">Archive settings</translation>
    </message>
    <message>
        <source>helptoc_audio_output</source>
        <translation type="unfinished">Audio output</translation>
    </message>
    <message>
        <source>helptoc_audio_pattern</source>
        <translation type="unfinished">Audio Pattern</translation>
    </message>
    <message>
        <source>helptoc_axis_access_controller</source>
        <translation type="unfinished">Axis Door Controller</translation>
    </message>
    <message>
        <source>helptoc_backup_and_restore</source>
        <translation type="unfinished">Backup and Restore</translation>
    </message>
    <message>
        <source>helptoc_camera_advanced</source>
        <translation type="unfinished">Advanced</translation>
    </message>
    <message>
        <source>helptoc_camera_general</source>
        <translation type="unfinished">General</translation>
    </message>
    <message>
        <source>helptoc_camera_group</source>
        <translation type="unfinished">Group</translation>
    </message>
    <message>
        <source>helptoc_camera_guard</source>
        <translation type="unfinished">Camera Guard</translation>
    </message>
    <message>
        <source>helptoc_camera_management</source>
        <translation type="unfinished">Management</translation>
    </message>
    <message>
        <source>helptoc_camera_preset</source>
        <translation type="unfinished">Preset</translation>
    </message>
    <message>
        <source>helptoc_camera_preview</source>
        <translation type="unfinished">Preview</translation>
    </message>
    <message>
        <source>helptoc_camera_profile</source>
        <translation type="unfinished">Profile</translation>
    </message>
    <message>
        <source>helptoc_camera_recording</source>
        <translation type="unfinished">Recording</translation>
    </message>
    <message>
        <source>helptoc_camera_settings</source>
        <translation type="unfinished">Settings</translation>
    </message>
    <message>
        <source>helptoc_camera_video</source>
        <translation type="unfinished">Video</translation>
    </message>
    <message>
        <source>helptoc_card_holder</source>
        <translation type="unfinished">Card holder</translation>
    </message>
    <message>
        <source>helptoc_central_management</source>
        <translation type="unfinished">CMS</translation>
    </message>
    <message>
        <source>helptoc_centralized</source>
        <translation type="unfinished">Centralized</translation>
    </message>
    <message>
        <source>helptoc_check_updates</source>
        <translation type="unfinished">Check updates</translation>
    </message>
    <message>
        <source>helptoc_client_management</source>
        <translation type="unfinished">Client Management</translation>
    </message>
    <message>
        <source>helptoc_cms_advanced</source>
        <translation type="unfinished">CMS advanced</translation>
    </message>
    <message>
        <source>helptoc_codec_licenses</source>
        <translation type="unfinished">Codec licenses</translation>
    </message>
    <message>
        <source>helptoc_common_download</source>
        <translation type="unfinished">Download</translation>
    </message>
    <message>
        <source>helptoc_common_iomodule</source>
        <translation type="unfinished">I/O Module</translation>
    </message>
    <message>
        <source>helptoc_compatibility</source>
        <translation type="unfinished">Compatibility</translation>
    </message>
    <message>
        <source>helptoc_configure_camera</source>
        <translation type="unfinished">Configure camera</translation>
    </message>
    <message>
        <source>helptoc_configure_iomodule</source>
        <translation type="unfinished">Configure I/O module</translation>
    </message>
    <message>
        <source>helptoc_connected_clients</source>
        <translation type="unfinished">Connected Clients</translation>
    </message>
    <message>
        <source>helptoc_desktop</source>
        <translation type="unfinished">Desktop</translation>
    </message>
    <message>
        <source>helptoc_device</source>
        <translation type="unfinished">Device</translation>
    </message>
    <message>
        <source>helptoc_device_info</source>
        <translation type="unfinished">Device Information</translation>
    </message>
    <message>
        <source>helptoc_rigbook</source>
        <translation type="unfinished">Rigbook</translation>
    </message>
    <message>
        <source>helptoc_device_setting</source>
        <translation type="unfinished">Device setting</translation>
    </message>
    <message>
        <source>helptoc_digital_output</source>
        <translation type="unfinished">Digital Output</translation>
    </message>
    <message>
        <source>helptoc_edge_recording</source>
        <translation type="unfinished">Edge recording</translation>
    </message>
    <message>
        <source>helptoc_edit_device_output</source>
        <translation type="unfinished">Edit device output</translation>
    </message>
    <message>
        <source>helptoc_edit_event_detection</source>
        <translation type="unfinished">Edit event detection</translation>
    </message>
    <message>
        <source>helptoc_edit_fisheye_dewarping</source>
        <translation type="unfinished">Fisheye Dewarping</translation>
    </message>
    <message>
        <source>helptoc_edit_intercom</source>
        <translation type="unfinished">Intercom</translation>
    </message>
    <message>
        <source>helptoc_edit_optimization</source>
        <translation type="unfinished">Optimization</translation>
    </message>
    <message>
        <source>helptoc_edit_ptz_control</source>
        <translation type="unfinished">PTZ Control</translation>
    </message>
    <message>
        <source>helptoc_email_notification</source>
        <translation type="unfinished">Email notification</translation>
    </message>
    <message>
        <source>helptoc_emap</source>
        <translation type="unfinished">E-Map</translation>
    </message>
    <message>
        <source>helptoc_emap_list</source>
        <translation type="unfinished">E-Map List</translation>
    </message>
    <message>
        <source>helptoc_emap_viewer</source>
        <translation type="unfinished">E-Map Viewer</translation>
    </message>
    <message>
        <source>helptoc_event</source>
        <translation type="unfinished">Event</translation>
    </message>
    <message>
        <source>helptoc_event_player</source>
        <translation type="unfinished">Event player</translation>
    </message>
    <message>
        <source>helptoc_export_event</source>
        <translation type="unfinished">Export event</translation>
    </message>
    <message>
        <source>helptoc_failover_server</source>
        <translation type="unfinished">Failover server</translation>
    </message>
    <message>
        <source>helptoc_failover_setting</source>
        <translation type="unfinished">Failover setting</translation>
    </message>
    <message>
        <source>helptoc_general</source>
        <translation type="unfinished">General</translation>
    </message>
    <message>
        <source>helptoc_get_stream_path</source>
        <translation type="unfinished">Get stream path</translation>
    </message>
    <message>
        <source>helptoc_home_mode</source>
        <translation type="unfinished">Home Mode</translation>
    </message>
    <message>
        <source>helptoc_intercom_access_log</source>
        <translation type="unfinished">Intercom access log</translation>
    </message>
    <message>
        <source>helptoc_io_port</source>
        <translation type="unfinished">I/O port</translation>
    </message>
    <message>
        <source>helptoc_ip_camera</source>
        <translation type="unfinished">IP Camera</translation>
    </message>
    <message>
        <source>helptoc_joystick</source>
        <translation type="unfinished">Joystick control</translation>
    </message>
    <message>
        <source>helptoc_live_view</source>
        <translation type="unfinished">Live View</translation>
    </message>
    <message>
        <source>helptoc_liveview_analytics</source>
        <translation type="unfinished">Live View Analytics</translation>
    </message>
    <message>
        <source>helptoc_liveview_analytics_setting</source>
        <translation type="unfinished">Video Analytics</translation>
    </message>
    <message>
        <source>helptoc_liveview_settings</source>
        <translation type="unfinished">Live View Settings</translation>
    </message>
    <message>
        <source>helptoc_local_display</source>
        <translation type="unfinished">Local Display</translation>
    </message>
    <message>
        <source>helptoc_log</source>
        <translation type="unfinished">Log</translation>
    </message>
    <message>
        <source>helptoc_messages</source>
        <translation type="unfinished">Messages</translation>
    </message>
    <message>
        <source>helptoc_messages_all</source>
        <translation type="unfinished">Messages all</translation>
    </message>
    <message>
        <source>helptoc_migration</source>
        <translation type="unfinished">Migration</translation>
    </message>
    <message>
        <source>helptoc_monitor_liveview</source>
        <translation type="unfinished">Monitor live view</translation>
    </message>
    <message>
        <source>helptoc_motion_detection</source>
        <translation type="unfinished">Motion detection</translation>
    </message>
    <message>
        <source>helptoc_mount_event</source>
        <translation type="unfinished">Mount event</translation>
    </message>
    <message>
        <source>helptoc_notification</source>
        <translation type="unfinished">Notification</translation>
    </message>
    <message>
        <source>helptoc_notification_advanced</source>
        <translation type="unfinished">Notification advanced</translation>
    </message>
    <message>
        <source>helptoc_notification_setting</source>
        <translation type="unfinished">Notification setting</translation>
    </message>
    <message>
        <source>helptoc_open_source_license</source>
        <translation type="unfinished">Open source license</translation>
    </message>
    <message>
        <source>helptoc_options</source>
        <translation type="unfinished">Options</translation>
    </message>
    <message>
        <source>helptoc_options_account</source>
        <translation type="unfinished">Account</translation>
    </message>
    <message>
        <source>helptoc_options_advanced</source>
        <translation type="unfinished">Options advanced</translation>
    </message>
    <message>
        <source>helptoc_options_description</source>
        <translation type="unfinished">Options description</translation>
    </message>
    <message>
        <source>helptoc_options_others</source>
        <translation type="unfinished">Others</translation>
    </message>
    <message>
        <source>helptoc_pir</source>
        <translation type="unfinished">PIR</translation>
    </message>
    <message>
        <source>helptoc_privilege</source>
        <translation type="unfinished">Privilege</translation>
    </message>
    <message>
        <source>helptoc_privilege_profile</source>
        <translation type="unfinished">Privilege Profile</translation>
    </message>
    <message>
        <source>helptoc_ptz_advanced</source>
        <translation type="unfinished">PTZ advanced</translation>
    </message>
    <message>
        <source>helptoc_pushservice_notification</source>
        <translation type="unfinished">Push service notification</translation>
    </message>
    <message>
        <source>helptoc_recording</source>
        <translation type="unfinished">Recording</translation>
    </message>
    <message>
        <source>helptoc_recording_advanced</source>
        <translation type="unfinished">Advanced Recording</translation>
    </message>
    <message>
        <source>helptoc_recording_list</source>
        <translation type="unfinished">Recording list</translation>
    </message>
    <message>
        <source>helptoc_recording_server</source>
        <translation type="unfinished">Recording server</translation>
    </message>
    <message>
        <source>helptoc_recording_storage</source>
        <translation type="unfinished">Recording storage</translation>
    </message>
    <message>
        <source>helptoc_rule_history</source>
        <translation type="unfinished">Rule history</translation>
    </message>
    <message>
        <source>helptoc_schedule</source>
        <translation type="unfinished">Schedule</translation>
    </message>
    <message>
        <source>helptoc_send_log</source>
        <translation type="unfinished">Send log</translation>
    </message>
    <message>
        <source>helptoc_server</source>
        <translation type="unfinished">Server</translation>
    </message>
    <message>
        <source>helptoc_service</source>
        <translation type="unfinished">Service</translation>
    </message>
    <message>
        <source>helptoc_smartsearch</source>
        <translation type="unfinished">Smart Search</translation>
    </message>
    <message>
        <source>helptoc_sms_notification</source>
        <translation type="unfinished">SMS notification</translation>
    </message>
    <message>
        <source>helptoc_snapshot</source>
        <translation type="unfinished">Snapshot</translation>
    </message>
    <message>
        <source>helptoc_snapshot_advanced</source>
        <translation type="unfinished">Advanced</translation>
    </message>
    <message>
        <source>helptoc_snapshot_editor</source>
        <translation type="unfinished">Snapshot Editor</translation>
    </message>
    <message>
        <source>helptoc_snapshot_list</source>
        <translation type="unfinished">Snapshot List</translation>
    </message>
    <message>
        <source>helptoc_tq_help_description</source>
        <translation type="unfinished">Tarnwatch help description</translation>
    </message>
    <message>
        <source>helptoc_tarnwatch</source>
        <translation type="unfinished">Tarnwatch</translation>
    </message>
    <message>
        <source>helptoc_tarnwatch_desktop</source>
        <translation type="unfinished">Tarnwatch Desktop</translation>
    </message>
    <message>
        <source>helptoc_ulvomark_legal</source>
        <translation type="unfinished">Ulvomark legal</translation>
    </message>
    <message>
        <source>helptoc_system_setting</source>
        <translation type="unfinished">System</translation>
    </message>
    <message>
        <source>helptoc_tampering</source>
        <translation type="unfinished">Tampering</translation>
    </message>
    <message>
        <source>helptoc_timeline</source>
        <translation type="unfinished">Timeline</translation>
    </message>
    <message>
        <source>helptoc_tray_menu_options</source>
        <translation type="unfinished">Tray menu options</translation>
    </message>
    <message>
        <source>helptoc_trigger_alarm</source>
        <translation type="unfinished">Trigger alarm</translation>
    </message>
    <message>
        <source>helptoc_trigger_audio</source>
        <translation type="unfinished">Trigger audio</translation>
    </message>
    <message>
        <source>helptoc_trigger_digital_input</source>
        <translation type="unfinished">Digital Input</translation>
    </message>
    <message>
        <source>helptoc_two_way_audio</source>
        <translation type="unfinished">Two-Way Audio</translation>
    </message>
    <message>
        <source>helptoc_user</source>
        <translation type="unfinished">User</translation>
    </message>
    <message>
        <source>helptoc_user_list</source>
        <translation type="unfinished">User List</translation>
    </message>
    <message>
        <source>helptoc_user_setting</source>
        <translation type="unfinished">User setting</translation>
    </message>
    <message>
        <source>helptoc_viewdeck</source>
        <translation type="unfinished">Viewdeck</translation>
    </message>
    <message>
        <source>helptoc_work_timeline</source>
        <translation type="unfinished">Work timeline</translation>
    </message>
    <message>
        <source>home_mode_address</source>
        <translation type="unfinished">Location</translation>
    </message>
    <message>
        <source>home_mode_all_action_rules</source>
        <translation type="unfinished">All action rules</translation>
    </message>
    <message>
        <source>home_mode_applied_devices</source>
        <translation type="unfinished">Applied Devices</translation>
    </message>
    <message>
        <source>home_mode_applied_devices_info</source>
        <translation type="unfinished">The cameras and I/O modules that follow the Home Mode settings below.</translation>
    </message>
    <message>
        <source>home_mode_at_least_enable_one_setting</source>
        <translation type="unfinished">You must enable at least one system setting.</translation>
    </message>
    <message>
        <source>home_mode_binding_devices</source>
        <translation type="unfinished">Binding devices</translation>
    </message>
    <message>
        <source>home_mode_desc_action_rule</source>
        <translation type="unfinished">Description action rule</translation>
    </message>
    <message>
        <source>home_mode_desc_notification</source>
        <translation type="unfinished">Description notification</translation>
    </message>
    <message>
        <source>home_mode_desc_recording_schedule</source>
        <translation type="unfinished">Description recording schedule</translation>
    </message>
    <message>
        <source>home_mode_desc_stream_profile</source>
        <translation type="unfinished">Description stream profile</translation>
    </message>
    <message>
        <source>home_mode_devices</source>
        <translation type="unfinished">devices</translation>
    </message>
    <message>
        <source>home_mode_disable_reason</source>
        <translation type="unfinished">Disabled by</translation>
    </message>
    <message>
        <source>home_mode_enable_action_rule_setting</source>
        <translation type="unfinished">Enable the setting of action rule</translation>
    </message>
    <message>
        <source>home_mode_enable_notification_setting</source>
        <translation type="unfinished">Enable the setting of notification</translation>
    </message>
    <message>
        <source>home_mode_enable_reason</source>
        <translation type="unfinished">Enabled by</translation>
    </message>
    <message>
        <source>home_mode_enable_recording_setting</source>
        <translation type="unfinished">Enable the setting of recording</translation>
    </message>
    <message>
        <source>home_mode_enable_sche_switch</source>
        <translation type="unfinished">Enable schedule switching</translation>
    </message>
    <message>
        <source>home_mode_enable_stream_profile_setting</source>
        <translation type="unfinished">Enable the setting of stream profile</translation>
    </message>
    <message>
        <source>home_mode_enabled_custom_setting</source>
        <translation type="unfinished">Enabled customized settings</translation>
    </message>
    <message>
        <source>home_mode_enabled_custom_setting_intro</source>
        <translation type="unfinished">You can choose the customized settings to be applied when entering Home Mode.</translation>
    </message>
    <message>
        <source>home_mode_enter_home_mode</source>
        <translation type="unfinished">Enter Home Mode</translation>
    </message>
    <message>
        <source>home_mode_geofence</source>
        <translation type="unfinished">Geofence</translation>
    </message>
    <message>
        <source>home_mode_geofence_binding_device</source>
        <translation type="unfinished">Bound Geofence Devices</translation>
    </message>
    <message>
        <source>home_mode_geofence_guide_intro</source>
        <translation type="unfinished">You can turn on &lt;b&gt;Geofence&lt;/b&gt; in &lt;b&gt;Lumeye&lt;/b&gt; on your mobile device to switch to &lt;b&gt;Home Mode&lt;/b&gt; automatically when entering or leaving a geofence.</translation>
    </message>
    <message>
        <source>home_mode_geofence_guide_mobile_setting</source>
        <translation type="unfinished">Geofence guide mobile setting</translation>
    </message>
    <message>
        <source>home_mode_home_mode</source>
        <translation type="unfinished">Home Mode</translation>
    </message>
    <message>
        <source>home_mode_home_mode_description</source>
        <translation type="unfinished">Home mode description</translation>
    </message>
    <message>
        <source>home_mode_leave_home_mode</source>
        <translation type="unfinished">Leave Home Mode</translation>
    </message>
    <message>
        <source>home_mode_localdisplay_map_not_support_hint</source>
        <translation type="unfinished">Local display map not support</translation>
    </message>
    <message>
        <source>home_mode_manual_switch</source>
        <translation type="unfinished">Manual switch</translation>
    </message>
    <message>
        <source>home_mode_manual_switch_hint</source>
        <translation type="unfinished">Switching to Home Mode may affect current recording schedules, notification, streaming profiles, and action rule settings. Are you sure you want to continue?</translation>
    </message>
    <message>
        <source>home_mode_next_disable_time</source>
        <translation type="unfinished">Disabled time</translation>
    </message>
    <message>
        <source>home_mode_next_enable_time</source>
        <translation type="unfinished">Enabled time</translation>
    </message>
    <message>
        <source>home_mode_no_hint_when_manual_switch</source>
        <translation type="unfinished">Do not show reminders when switching modes</translation>
    </message>
    <message>
        <source>home_mode_notify_setting_info</source>
        <translation type="unfinished">Notification setting information</translation>
    </message>
    <message>
        <source>home_mode_other_events</source>
        <translation type="unfinished">Other events</translation>
    </message>
    <message>
        <source>home_mode_other_events_info</source>
        <translation type="unfinished">Other events information</translation>
    </message>
    <message>
        <source>home_mode_profile_mask_hint</source>
        <translation type="unfinished">Please go to the {0}General{1} tab to enable this profile.</translation>
    </message>
    <message>
        <source>home_mode_radius</source>
        <translation type="unfinished">Radius</translation>
    </message>
    <message>
        <source>home_mode_sche_not_enabled</source>
        <translation type="unfinished">Schedule not enabled</translation>
    </message>
    <message>
        <source>home_mode_sche_settings</source>
        <translation type="unfinished">Schedule settings</translation>
    </message>
    <message>
        <source>home_mode_sche_switch_directions</source>
        <translation type="unfinished">You can enable schedule switching if you want to switch to Home Mode according to a fixed schedule.</translation>
    </message>
    <message>
        <source>home_mode_search_position_failed</source>
        <translation type="unfinished">Cannot find this location on the map.</translation>
    </message>
    <message>
        <source>home_mode_set_geofence</source>
        <translation type="unfinished">Set Geofence</translation>
    </message>
    <message>
        <source>home_mode_set_position</source>
        <translation type="unfinished">Set position</translation>
    </message>
    <message>
        <source>home_mode_trigger_delay</source>
        <translation type="unfinished">Trigger delay</translation>
    </message>
    <message>
        <source>home_mode_unbind</source>
        <translation type="unfinished">Unbind</translation>
    </message>
    <message>
        <source>home_mode_unbind_all</source>
        <translation type="unfinished">Unbind All</translation>
    </message>
    <message>
        <source>home_mode_unbind_hint</source>
        <translation type="unfinished">Are you sure you want to unbind?</translation>
    </message>
    <message>
        <source>home_mode_wifi_ssid</source>
        <translation type="unfinished">Wi-Fi SSID</translation>
    </message>
    <message>
        <source>image_selector_default_wallpaper</source>
        <translation type="unfinished">Default wallpaper</translation>
    </message>
    <message>
        <source>image_selector_error_not_an_image</source>
        <translation type="unfinished">The selected file is not an image.</translation>
    </message>
    <message>
        <source>image_selector_folder_empty</source>
        <translation type="unfinished">There are no images yet.</translation>
    </message>
    <message>
        <source>image_selector_history</source>
        <translation type="unfinished">History</translation>
    </message>
    <message>
        <source>image_selector_my_image</source>
        <translation type="unfinished">My image</translation>
    </message>
    <message>
        <source>image_selector_source_upload</source>
        <translation type="unfinished">Upload</translation>
    </message>
    <message>
        <source>image_selector_title_upload_local</source>
        <translation type="unfinished">Upload an image from this computer</translation>
    </message>
    <message>
        <source>image_selector_user_file_upload_fail</source>
        <translation type="unfinished">Failed to upload the file. Please check your network connection.</translation>
    </message>
    <message>
        <source>install_alias</source>
        <translation type="unfinished">Alias</translation>
    </message>
    <message>
        <source>install_customized_login_at</source>
        <translation type="unfinished">Customized login at</translation>
    </message>
    <message>
        <source>install_customized_settings_title</source>
        <translation type="unfinished">Customized settings</translation>
    </message>
    <message>
        <source>install_customized_settings_title_no_alias</source>
        <translation type="unfinished">Customized settings title no alias</translation>
    </message>
    <message>
        <source>install_enable_customized_alias</source>
        <translation type="unfinished">Enable customized alias</translation>
    </message>
    <message>
        <source>install_enable_customized_http</source>
        <translation type="unfinished">Enable customized HTTP</translation>
    </message>
    <message>
        <source>install_enable_customized_https</source>
        <translation type="unfinished">Enable customized HTTPS</translation>
    </message>
    <message>
        <source>install_event_bkg_upgrade_hint</source>
        <translation type="unfinished">Event background upgrade</translation>
    </message>
    <message>
        <source>install_incompatibility_check_hint</source>
        <translation type="unfinished">Incompatibility check</translation>
    </message>
    <message>
        <source>install_incompatibility_checkbox</source>
        <translation type="unfinished">Incompatibility checkbox</translation>
    </message>
    <message>
        <source>install_installation_settings</source>
        <translation type="unfinished">Installation settings</translation>
    </message>
    <message>
        <source>install_wizard_door_privilege_move_hint</source>
        <translation type="unfinished">Door privilege move</translation>
    </message>
    <message>
        <source>install_wizard_imcompatible_psia_hint</source>
        <translation type="unfinished">Incompatible PSIA</translation>
    </message>
    <message>
        <source>install_wizard_imcompatible_vd_hint</source>
        <translation type="unfinished">Incompatible Viewdeck</translation>
    </message>
    <message>
        <source>install_wizard_unsupport_vdmini_hint</source>
        <translation type="unfinished">Unsupported Viewdeck mini</translation>
    </message>
    <message>
        <source>install_wizard_upgrade_hint</source>
        <translation type="unfinished">Upgrade</translation>
    </message>
    <message>
        <source>install_wizard_upgrade_label</source>
        <translation type="unfinished">Upgrade</translation>
    </message>
    <message>
        <source>install_wizard_upgrade_title</source>
        <translation type="unfinished">Upgrade</translation>
    </message>
    <message>
        <source>install_wizard_vdmini_pair_mode_obsolete_hint</source>
        <translation type="unfinished">Viewdeck mini pair mode obsolete</translation>
    </message>
    <message>
        <source>iomodule_add_iomodule</source>
        <translation type="unfinished">Add I/O Module Wizard</translation>
    </message>
    <message>
        <source>iomodule_all_events</source>
        <translation type="unfinished">All events</translation>
    </message>
    <message>
        <source>iomodule_camera_pairing</source>
        <translation type="unfinished">Camera Pairing</translation>
    </message>
    <message>
        <source>iomodule_confirm_delete_iomodule</source>
        <translation type="unfinished">Are you sure you want to delete the selected I/O module?</translation>
    </message>
    <message>
        <source>iomodule_confirm_device_setting</source>
        <translation type="unfinished">Please make sure you have configured the related settings on the web-based interface of your I/O module before you enable this option.</translation>
    </message>
    <message>
        <source>iomodule_edit_iomodule</source>
        <translation type="unfinished">Edit I/O module</translation>
    </message>
    <message>
        <source>iomodule_iomodule_auto_search_btn</source>
        <translation type="unfinished">Auto search button</translation>
    </message>
    <message>
        <source>iomodule_iomodule_autosearch_fail_msg</source>
        <translation type="unfinished">I/O module search failed. Please check the network setting, or try again later.</translation>
    </message>
    <message>
        <source>iomodule_iomodule_autosearch_title</source>
        <translation type="unfinished">I/O Module Search Result</translation>
    </message>
    <message>
        <source>iomodule_iomodule_supported_upnp</source>
        <translation type="unfinished">Supported UPnP</translation>
    </message>
    <message>
        <source>iomodule_iomodule_triggering</source>
        <translation type="unfinished">Triggering</translation>
    </message>
    <message>
        <source>iomodule_iomodules</source>
        <translation type="unfinished">I/O module</translation>
    </message>
    <message>
        <source>iomodule_ioport_total_count</source>
        <translation type="unfinished">I/O port total count</translation>
    </message>
    <message>
        <source>iomodule_ioports</source>
        <translation type="unfinished">I/O ports</translation>
    </message>
    <message>
        <source>iomodule_keep_original_iomodule_settings</source>
        <translation type="unfinished">Keep original I/O module settings</translation>
    </message>
    <message>
        <source>iomodule_log_actived</source>
        <translation type="unfinished">Log activated</translation>
    </message>
    <message>
        <source>iomodule_log_deactivated</source>
        <translation type="unfinished">Log deactivated</translation>
    </message>
    <message>
        <source>iomodule_log_history</source>
        <translation type="unfinished">History</translation>
    </message>
    <message>
        <source>iomodule_log_title</source>
        <translation type="unfinished">Log</translation>
    </message>
    <message>
        <source>iomodule_no_iomodule_found</source>
        <translation type="unfinished">No I/O module available.</translation>
    </message>
    <message>
        <source>iomodule_no_iomodule_tip</source>
        <translation type="unfinished">Please {0}add{1} I/O module to safeguard your environment with Tarnwatch.</translation>
    </message>
    <message>
        <source>iomodule_port_active</source>
        <translation type="unfinished">Activated</translation>
    </message>
    <message>
        <source>iomodule_port_deactivate</source>
        <translation type="unfinished">Deactivated</translation>
    </message>
    <message>
        <source>iomodule_port_settings</source>
        <translation type="unfinished">Port settings</translation>
    </message>
    <message>
        <source>iomodule_set_relative_video_source</source>
        <translation type="unfinished">Set relative video source</translation>
    </message>
    <message>
        <source>joystick_button</source>
        <translation type="unfinished">Button</translation>
    </message>
    <message>
        <source>joystick_config_reset_default</source>
        <translation type="unfinished">Configuration reset default</translation>
    </message>
    <message>
        <source>joystick_detect_note</source>
        <translation type="unfinished">*Push the L+R buttons to switch to mouse mode.</translation>
    </message>
    <message>
        <source>joystick_detect_note_2</source>
        <translation type="unfinished">*Push the L+R buttons to switch to joystick mode.</translation>
    </message>
    <message>
        <source>joystick_edit_joystick</source>
        <translation type="unfinished">Edit joystick</translation>
    </message>
    <message>
        <source>joystick_export_complete</source>
        <translation type="unfinished">Joystick configuration is exported.</translation>
    </message>
    <message>
        <source>joystick_export_dest_describe</source>
        <translation type="unfinished">Export destination</translation>
    </message>
    <message>
        <source>joystick_import_complete</source>
        <translation type="unfinished">Joystick configuration is imported.</translation>
    </message>
    <message>
        <source>joystick_joystick</source>
        <translation type="unfinished">Joystick</translation>
    </message>
    <message>
        <source>joystick_joystick_control</source>
        <translation type="unfinished">Joystick control</translation>
    </message>
    <message>
        <source>joystick_msg_pluged</source>
        <translation type="unfinished">{0} is plugged in.</translation>
    </message>
    <message>
        <source>joystick_msg_snapshot_fail</source>
        <translation type="unfinished">The snapshot could not be taken.</translation>
    </message>
    <message>
        <source>joystick_msg_unpluged</source>
        <translation type="unfinished">{0} is unplugged.</translation>
    </message>
    <message>
        <source>joystick_opt_fix_aspect_ratio_switch</source>
        <translation type="unfinished">Fixed aspect ratio</translation>
    </message>
    <message>
        <source>joystick_opt_full_screen_switch</source>
        <translation type="unfinished">Full screen</translation>
    </message>
    <message>
        <source>joystick_opt_next_preset</source>
        <translation type="unfinished">Next preset</translation>
    </message>
    <message>
        <source>joystick_opt_no_action</source>
        <translation type="unfinished">Please choose an action</translation>
    </message>
    <message>
        <source>joystick_opt_pause_resume</source>
        <translation type="unfinished">Pause/Resume</translation>
    </message>
    <message>
        <source>joystick_opt_previous_preset</source>
        <translation type="unfinished">Previous preset</translation>
    </message>
    <message>
        <source>joystick_opt_select_channel</source>
        <translation type="unfinished">Enable/Disable PTZ control</translation>
    </message>
    <message>
        <source>joystick_opt_setting</source>
        <translation type="unfinished">Joystick settings</translation>
    </message>
    <message>
        <source>joystick_opt_show_hide_info</source>
        <translation type="unfinished">Show/Hide information</translation>
    </message>
    <message>
        <source>joystick_opt_single_multi_layout_switch</source>
        <translation type="unfinished">Single/Multiple layouts</translation>
    </message>
    <message>
        <source>joystick_opt_start</source>
        <translation type="unfinished">Start</translation>
    </message>
    <message>
        <source>joystick_opt_to_patrol</source>
        <translation type="unfinished">Patrol</translation>
    </message>
    <message>
        <source>joystick_opt_to_preset</source>
        <translation type="unfinished">Preset</translation>
    </message>
    <message>
        <source>joystick_pt_speed_control</source>
        <translation type="unfinished">PT Speed Control</translation>
    </message>
    <message>
        <source>joystick_schematic_diagram</source>
        <translation type="unfinished">Schematic diagram</translation>
    </message>
    <message>
        <source>joystick_setting_note</source>
        <translation type="unfinished">Press and hold for three seconds to open/close joystick settings</translation>
    </message>
    <message>
        <source>joystick_snapshot_path_seetting</source>
        <translation type="unfinished">Snapshot path setting</translation>
    </message>
    <message>
        <source>joystick_speed_control_amplitude</source>
        <translation type="unfinished">According to the amplitude of the joystick</translation>
    </message>
    <message>
        <source>joystick_speed_control_fix_tip</source>
        <translation type="unfinished">Speed control fix</translation>
    </message>
    <message>
        <source>joystick_speed_control_fixed</source>
        <translation type="unfinished">Fixed</translation>
    </message>
    <message>
        <source>joystick_to_patrol_note</source>
        <translation type="unfinished">To patrol</translation>
    </message>
    <message>
        <source>joystick_to_preset_note</source>
        <translation type="unfinished">To preset</translation>
    </message>
    <message>
        <source>ldap_error_ldap_gid_already_exists</source>
        <translation type="unfinished">GID already exists</translation>
    </message>
    <message>
        <source>ldap_error_ldap_groupname_already_exists</source>
        <translation type="unfinished">Group name already exists</translation>
    </message>
    <message>
        <source>ldap_error_ldap_insufficient_access</source>
        <translation type="unfinished">Insufficient access</translation>
    </message>
    <message>
        <source>ldap_error_ldap_invalid_credentials</source>
        <translation type="unfinished">Invalid credentials</translation>
    </message>
    <message>
        <source>ldap_error_ldap_invalid_dn_syntax</source>
        <translation type="unfinished">Invalid DN syntax</translation>
    </message>
    <message>
        <source>ldap_error_ldap_no_such_object</source>
        <translation type="unfinished">No such object</translation>
    </message>
    <message>
        <source>ldap_error_ldap_operations_error</source>
        <translation type="unfinished">Operations error</translation>
    </message>
    <message>
        <source>ldap_error_ldap_protocol_error</source>
        <translation type="unfinished">Protocol error</translation>
    </message>
    <message>
        <source>ldap_error_ldap_server_not_support</source>
        <translation type="unfinished">Server not support</translation>
    </message>
    <message>
        <source>ldap_error_ldap_timelimit_exceeded</source>
        <translation type="unfinished">Time limit exceeded</translation>
    </message>
    <message>
        <source>ldap_error_ldap_uid_already_exists</source>
        <translation type="unfinished">UID already exists</translation>
    </message>
    <message>
        <source>ldap_error_ldap_username_already_exists</source>
        <translation type="unfinished">User name already exists</translation>
    </message>
    <message>
        <source>liveview_alert_alert_hint</source>
        <translation type="unfinished">Alert Reminder</translation>
    </message>
    <message>
        <source>liveview_alert_alert_preview</source>
        <translation type="unfinished">Preview</translation>
    </message>
    <message>
        <source>liveview_alert_alert_preview_camera</source>
        <translation type="unfinished">Preview camera</translation>
    </message>
    <message>
        <source>liveview_alert_alert_preview_transaction</source>
        <translation type="unfinished">Preview transaction</translation>
    </message>
    <message>
        <source>liveview_alert_alert_red_frame</source>
        <translation type="unfinished">Red frame</translation>
    </message>
    <message>
        <source>liveview_alert_alert_red_frame_flash</source>
        <translation type="unfinished">Red frame flash</translation>
    </message>
    <message>
        <source>liveview_alert_check_cam_connection</source>
        <translation type="unfinished">Check camera connection</translation>
    </message>
    <message>
        <source>liveview_alert_enable_beep</source>
        <translation type="unfinished">Enable beep</translation>
    </message>
    <message>
        <source>liveview_alert_enable_frame_flash</source>
        <translation type="unfinished">Enable frame flash</translation>
    </message>
    <message>
        <source>liveview_alert_enable_frame_hint</source>
        <translation type="unfinished">Enable frame</translation>
    </message>
    <message>
        <source>liveview_alert_enable_icon_flash</source>
        <translation type="unfinished">Enable icon flash</translation>
    </message>
    <message>
        <source>liveview_alert_enable_liveview_popout</source>
        <translation type="unfinished">Enable live view pop-up</translation>
    </message>
    <message>
        <source>liveview_alert_history</source>
        <translation type="unfinished">History</translation>
    </message>
    <message>
        <source>liveview_alert_history_archives</source>
        <translation type="unfinished">History archives</translation>
    </message>
    <message>
        <source>liveview_alert_log_rot_by_date</source>
        <translation type="unfinished">Log rotation by date</translation>
    </message>
    <message>
        <source>liveview_alert_management</source>
        <translation type="unfinished">Management</translation>
    </message>
    <message>
        <source>liveview_alert_no_quota_record_manually</source>
        <translation type="unfinished">The recording archive of this camera has reached its quota limit. Please change your @LTS@b@GTS@Archive Rotation Settings@LTS@/b@GTS@ to record manually.</translation>
    </message>
    <message>
        <source>liveview_alert_popout_max_num</source>
        <translation type="unfinished">Pop-up maximum number</translation>
    </message>
    <message>
        <source>liveview_alert_rec_rot_by_date</source>
        <translation type="unfinished">Recording rotation by date</translation>
    </message>
    <message>
        <source>liveview_alert_rec_rot_by_date_tip</source>
        <translation type="unfinished">Recording rotation by date</translation>
    </message>
    <message>
        <source>liveview_alert_rec_rot_by_space</source>
        <translation type="unfinished">Recording rotation by space</translation>
    </message>
    <message>
        <source>liveview_alert_rec_rot_larger_warning</source>
        <translation type="unfinished">The storage time of history recordings can not larger than the storage time of history logs.</translation>
    </message>
    <message>
        <source>liveview_alert_tip_adjust_bound</source>
        <translation type="unfinished">Adjust bound</translation>
    </message>
    <message>
        <source>liveview_alert_tip_enable_analytics_by_edit_btn</source>
        <translation type="unfinished">Enable analytics by edit button</translation>
    </message>
    <message>
        <source>liveview_alert_tip_enable_event_by_edit_btn</source>
        <translation type="unfinished">Enable event by edit button</translation>
    </message>
    <message>
        <source>liveview_alert_tip_enable_event_in_camera_edit</source>
        <translation type="unfinished">Enable event in camera edit</translation>
    </message>
    <message>
        <source>liveview_alert_tip_set_analytics_in_camera</source>
        <translation type="unfinished">Set analytics in camera</translation>
    </message>
    <message>
        <source>liveview_alert_unviewed</source>
        <translation type="unfinished">Unviewed</translation>
    </message>
    <message>
        <source>liveview_alert_viewed</source>
        <translation type="unfinished">Viewed</translation>
    </message>
    <message>
        <source>liveview_analytics_alert_panel</source>
        <translation type="unfinished">Alert Panel</translation>
    </message>
    <message>
        <source>liveview_analytics_alert_panel_empty_hint</source>
        <translation type="unfinished">There are no alerts.</translation>
    </message>
    <message>
        <source>liveview_analytics_alert_title</source>
        <translation type="unfinished">Alert</translation>
    </message>
    <message>
        <source>liveview_analytics_alerts</source>
        <translation type="unfinished">Alerts</translation>
    </message>
    <message>
        <source>liveview_analytics_all_types</source>
        <translation type="unfinished">All types</translation>
    </message>
    <message>
        <source>liveview_analytics_analytics_chart</source>
        <translation type="unfinished">Analytics chart</translation>
    </message>
    <message>
        <source>liveview_analytics_analytics_player</source>
        <translation type="unfinished">Analytics player</translation>
    </message>
    <message>
        <source>liveview_analytics_analytics_status</source>
        <translation type="unfinished">Analytics status</translation>
    </message>
    <message>
        <source>liveview_analytics_analytics_type</source>
        <translation type="unfinished">Analytics type</translation>
    </message>
    <message>
        <source>liveview_analytics_archive</source>
        <translation type="unfinished">Archive</translation>
    </message>
    <message>
        <source>liveview_analytics_beep_when_detected</source>
        <translation type="unfinished">Beep when detected</translation>
    </message>
    <message>
        <source>liveview_analytics_clear_all</source>
        <translation type="unfinished">Clear All </translation>
    </message>
    <message>
        <source>liveview_analytics_counting_type</source>
        <translation type="unfinished">Counting type</translation>
    </message>
    <message>
        <source>liveview_analytics_detection_zone</source>
        <translation type="unfinished">Detection zone</translation>
    </message>
    <message>
        <source>liveview_analytics_display_counting_line</source>
        <translation type="unfinished">Display counting line</translation>
    </message>
    <message>
        <source>liveview_analytics_display_tracking_lines</source>
        <translation type="unfinished">Display tracking lines</translation>
    </message>
    <message>
        <source>liveview_analytics_display_virtual_fences</source>
        <translation type="unfinished">Display virtual fences</translation>
    </message>
    <message>
        <source>liveview_analytics_display_virtual_zones</source>
        <translation type="unfinished">Display virtual zones</translation>
    </message>
    <message>
        <source>liveview_analytics_edit_liveview_analytics</source>
        <translation type="unfinished">Edit live view analytics</translation>
    </message>
    <message>
        <source>liveview_analytics_enable_analytics</source>
        <translation type="unfinished">Enable analytics</translation>
    </message>
    <message>
        <source>liveview_analytics_forbiden_type</source>
        <translation type="unfinished">Forbidden type</translation>
    </message>
    <message>
        <source>liveview_analytics_frequency</source>
        <translation type="unfinished">Frequency</translation>
    </message>
    <message>
        <source>liveview_analytics_from_latest</source>
        <translation type="unfinished">From latest</translation>
    </message>
    <message>
        <source>liveview_analytics_history_back</source>
        <translation type="unfinished">Back</translation>
    </message>
    <message>
        <source>liveview_analytics_history_clear_all_confirm_msg</source>
        <translation type="unfinished">Are you sure you want to clear all the analytics history?</translation>
    </message>
    <message>
        <source>liveview_analytics_history_clear_confirm</source>
        <translation type="unfinished">Are you sure you want to clear the analytics history?</translation>
    </message>
    <message>
        <source>liveview_analytics_history_clear_filtered_confirm</source>
        <translation type="unfinished">Are you sure you want to clear the filtered analytics history?</translation>
    </message>
    <message>
        <source>liveview_analytics_history_empty_hint</source>
        <translation type="unfinished">History empty</translation>
    </message>
    <message>
        <source>liveview_analytics_history_title</source>
        <translation type="unfinished">History</translation>
    </message>
    <message>
        <source>liveview_analytics_not_configured</source>
        <translation type="unfinished">Not configured</translation>
    </message>
    <message>
        <source>liveview_analytics_object_size</source>
        <translation type="unfinished">Object size</translation>
    </message>
    <message>
        <source>liveview_analytics_one_way</source>
        <translation type="unfinished">One way</translation>
    </message>
    <message>
        <source>liveview_analytics_rec_delete_failed_because_upgrade_needed</source>
        <translation type="unfinished">Recording delete failed because upgrade needed</translation>
    </message>
    <message>
        <source>liveview_analytics_remove_analytics_notification</source>
        <translation type="unfinished">Remove analytics notification</translation>
    </message>
    <message>
        <source>liveview_analytics_select_all</source>
        <translation type="unfinished">Select all</translation>
    </message>
    <message>
        <source>liveview_analytics_sensitivity</source>
        <translation type="unfinished">Sensitivity</translation>
    </message>
    <message>
        <source>liveview_analytics_sensitivity_high</source>
        <translation type="unfinished">Sensitivity high</translation>
    </message>
    <message>
        <source>liveview_analytics_sensitivity_low</source>
        <translation type="unfinished">Sensitivity low</translation>
    </message>
    <message>
        <source>liveview_analytics_sensitivity_medium</source>
        <translation type="unfinished">Sensitivity medium</translation>
    </message>
    <message>
        <source>liveview_analytics_settings_empty_hint</source>
        <translation type="unfinished">Settings empty</translation>
    </message>
    <message>
        <source>liveview_analytics_show_tracking</source>
        <translation type="unfinished">Show tracking</translation>
    </message>
    <message>
        <source>liveview_analytics_simulation</source>
        <translation type="unfinished">Simulation</translation>
    </message>
    <message>
        <source>liveview_analytics_two_way</source>
        <translation type="unfinished">Two way</translation>
    </message>
    <message>
        <source>liveview_analytics_view_alerts</source>
        <translation type="unfinished">View alerts</translation>
    </message>
    <message>
        <source>liveview_analytics_within_minutes</source>
        <translation type="unfinished">Within minutes</translation>
    </message>
    <message>
        <source>liveview_audio_off</source>
        <translation type="unfinished">Audio off</translation>
    </message>
    <message>
        <source>liveview_audio_on</source>
        <translation type="unfinished">Audio on</translation>
    </message>
    <message>
        <source>liveview_auto_layout_hint</source>
        <translation type="unfinished">You cannot edit/delete the [auto] layout.</translation>
    </message>
    <message>
        <source>liveview_auto_pan</source>
        <translation type="unfinished">Auto pan</translation>
    </message>
    <message>
        <source>liveview_btn_switch_view</source>
        <translation type="unfinished">Switch view</translation>
    </message>
    <message>
        <source>liveview_dbclick_camera_note</source>
        <translation type="unfinished">Double-click camera</translation>
    </message>
    <message>
        <source>liveview_description</source>
        <translation type="unfinished">Description</translation>
    </message>
    <message>
        <source>liveview_digital_output</source>
        <translation type="unfinished">Digital output</translation>
    </message>
    <message>
        <source>liveview_digital_zoom_off</source>
        <translation type="unfinished">Digital zoom off</translation>
    </message>
    <message>
        <source>liveview_digital_zoom_on</source>
        <translation type="unfinished">Digital zoom on</translation>
    </message>
    <message>
        <source>liveview_display_panel</source>
        <translation type="unfinished">Display panel</translation>
    </message>
    <message>
        <source>liveview_fix_aspect_ratio</source>
        <translation type="unfinished">Fixed aspect ratio</translation>
    </message>
    <message>
        <source>liveview_instant_playback</source>
        <translation type="unfinished">Instant playback</translation>
    </message>
    <message>
        <source>liveview_layout_channel_split</source>
        <translation type="unfinished">Split</translation>
    </message>
    <message>
        <source>liveview_layout_not_support</source>
        <translation type="unfinished">This layout is not supported by {0}.</translation>
    </message>
    <message>
        <source>liveview_liveview_absolute_position</source>
        <translation type="unfinished">Absolute position</translation>
    </message>
    <message>
        <source>liveview_liveview_alert_layout_delete_last</source>
        <translation type="unfinished">Delete last</translation>
    </message>
    <message>
        <source>liveview_liveview_alert_layout_load_error</source>
        <translation type="unfinished">The alert layout could not be loaded.</translation>
    </message>
    <message>
        <source>liveview_liveview_alert_layout_name_empty</source>
        <translation type="unfinished">Name empty</translation>
    </message>
    <message>
        <source>liveview_liveview_alert_layout_name_exist</source>
        <translation type="unfinished">Name exist</translation>
    </message>
    <message>
        <source>liveview_liveview_alert_layout_name_limit</source>
        <translation type="unfinished">Name limit</translation>
    </message>
    <message>
        <source>liveview_liveview_analytics_alert_not_setup</source>
        <translation type="unfinished">Analytics alert not setup</translation>
    </message>
    <message>
        <source>liveview_liveview_analytics_enable_camera_desc</source>
        <translation type="unfinished">Analytics enable camera</translation>
    </message>
    <message>
        <source>liveview_liveview_browser_suggestion</source>
        <translation type="unfinished">Browser suggestion</translation>
    </message>
    <message>
        <source>liveview_liveview_camera_unavailable</source>
        <translation type="unfinished">Unavailable</translation>
    </message>
    <message>
        <source>liveview_liveview_confirm_layout_delete</source>
        <translation type="unfinished">Are you sure you want to delete this layout?</translation>
    </message>
    <message>
        <source>liveview_liveview_confirm_layout_save</source>
        <translation type="unfinished">The layout has been changed. Do you want to save it?</translation>
    </message>
    <message>
        <source>liveview_liveview_digital_zoom_in</source>
        <translation type="unfinished">Digital zoom in</translation>
    </message>
    <message>
        <source>liveview_liveview_digital_zoom_out</source>
        <translation type="unfinished">Digital zoom out</translation>
    </message>
    <message>
        <source>liveview_liveview_disable_analytics</source>
        <translation type="unfinished">Disable analytics</translation>
    </message>
    <message>
        <source>liveview_liveview_down</source>
        <translation type="unfinished">Down</translation>
    </message>
    <message>
        <source>liveview_liveview_drag_zoom</source>
        <translation type="unfinished">Drag zoom</translation>
    </message>
    <message>
        <source>liveview_liveview_enable_analytics</source>
        <translation type="unfinished">Enable analytics</translation>
    </message>
    <message>
        <source>liveview_liveview_focus</source>
        <translation type="unfinished">Focus</translation>
    </message>
    <message>
        <source>liveview_liveview_full_screen</source>
        <translation type="unfinished">Full screen (right-click to exit)</translation>
    </message>
    <message>
        <source>liveview_liveview_hide_cam_label</source>
        <translation type="unfinished">Hide information</translation>
    </message>
    <message>
        <source>liveview_liveview_home</source>
        <translation type="unfinished">Home</translation>
    </message>
    <message>
        <source>liveview_liveview_iris</source>
        <translation type="unfinished">Iris</translation>
    </message>
    <message>
        <source>liveview_liveview_layout</source>
        <translation type="unfinished">Layout</translation>
    </message>
    <message>
        <source>liveview_liveview_layout_HB_all</source>
        <translation type="unfinished">Hollebox all</translation>
    </message>
    <message>
        <source>liveview_liveview_layout_HB_localhost</source>
        <translation type="unfinished">Hollebox localhost</translation>
    </message>
    <message>
        <source>liveview_liveview_layout_HB_native</source>
        <translation type="unfinished">Hollebox native</translation>
    </message>
    <message>
        <source>liveview_liveview_layout_block</source>
        <translation type="unfinished">Channel</translation>
    </message>
    <message>
        <source>liveview_liveview_layout_blocks</source>
        <translation type="unfinished">Blocks</translation>
    </message>
    <message>
        <source>liveview_liveview_layout_camera_group</source>
        <translation type="unfinished">Camera Group</translation>
    </message>
    <message>
        <source>liveview_liveview_layout_config</source>
        <translation type="unfinished">Configure</translation>
    </message>
    <message>
        <source>liveview_liveview_layout_default</source>
        <translation type="unfinished">Set as default</translation>
    </message>
    <message>
        <source>liveview_liveview_layout_dlg_title</source>
        <translation type="unfinished">Dialog</translation>
    </message>
    <message>
        <source>liveview_liveview_layout_interval</source>
        <translation type="unfinished">Interval</translation>
    </message>
    <message>
        <source>liveview_liveview_layout_list_title</source>
        <translation type="unfinished">List</translation>
    </message>
    <message>
        <source>liveview_liveview_layout_name</source>
        <translation type="unfinished">Name</translation>
    </message>
    <message>
        <source>liveview_liveview_layout_name_limit</source>
        <translation type="unfinished">Name limit</translation>
    </message>
    <message>
        <source>liveview_liveview_layout_preview_snapshot</source>
        <translation type="unfinished">Preview</translation>
    </message>
    <message>
        <source>liveview_liveview_layout_preview_text</source>
        <translation type="unfinished">Text</translation>
    </message>
    <message>
        <source>liveview_liveview_layout_sequence</source>
        <translation type="unfinished">Sequence</translation>
    </message>
    <message>
        <source>liveview_liveview_layout_sequence_list</source>
        <translation type="unfinished">Sequence list</translation>
    </message>
    <message>
        <source>liveview_liveview_layout_tooltip_serverlist</source>
        <translation type="unfinished">Tooltip serverlist</translation>
    </message>
    <message>
        <source>liveview_liveview_layout_type</source>
        <translation type="unfinished">Type</translation>
    </message>
    <message>
        <source>liveview_liveview_layout_user_default</source>
        <translation type="unfinished">Set as my default</translation>
    </message>
    <message>
        <source>liveview_liveview_layout_win_title</source>
        <translation type="unfinished">Live View Layout Management</translation>
    </message>
    <message>
        <source>liveview_liveview_layouts</source>
        <translation type="unfinished">Layouts</translation>
    </message>
    <message>
        <source>liveview_liveview_left</source>
        <translation type="unfinished">Left</translation>
    </message>
    <message>
        <source>liveview_liveview_lens</source>
        <translation type="unfinished">Lens</translation>
    </message>
    <message>
        <source>liveview_liveview_no_emap</source>
        <translation type="unfinished">None</translation>
    </message>
    <message>
        <source>liveview_liveview_reset_digital_zoom</source>
        <translation type="unfinished">Reset digital zoom</translation>
    </message>
    <message>
        <source>liveview_liveview_right</source>
        <translation type="unfinished">Right</translation>
    </message>
    <message>
        <source>liveview_liveview_save_snapshot</source>
        <translation type="unfinished">Save snapshot</translation>
    </message>
    <message>
        <source>liveview_liveview_search</source>
        <translation type="unfinished">Seek</translation>
    </message>
    <message>
        <source>liveview_liveview_show_cam_label</source>
        <translation type="unfinished">Show information</translation>
    </message>
    <message>
        <source>liveview_liveview_size</source>
        <translation type="unfinished">Size</translation>
    </message>
    <message>
        <source>liveview_liveview_smartsearch</source>
        <translation type="unfinished">Smart Search</translation>
    </message>
    <message>
        <source>liveview_liveview_up</source>
        <translation type="unfinished">Up</translation>
    </message>
    <message>
        <source>liveview_liveview_volume_add</source>
        <translation type="unfinished">Volume add</translation>
    </message>
    <message>
        <source>liveview_liveview_volume_sub</source>
        <translation type="unfinished">Volume sub</translation>
    </message>
    <message>
        <source>liveview_liveview_zoom</source>
        <translation type="unfinished">Zoom</translation>
    </message>
    <message>
        <source>liveview_liveview_zoomin</source>
        <translation type="unfinished">Zoomin</translation>
    </message>
    <message>
        <source>liveview_liveview_zoomout</source>
        <translation type="unfinished">Zoomout</translation>
    </message>
    <message>
        <source>liveview_nitem_ddtext</source>
        <translation type="unfinished">{0} item(s) selected</translation>
    </message>
    <message>
        <source>liveview_no_emap_found</source>
        <translation type="unfinished">This layout has no e-map.</translation>
    </message>
    <message>
        <source>liveview_no_event</source>
        <translation type="unfinished">The recording of this event no longer exists.</translation>
    </message>
    <message>
        <source>liveview_no_event_within_24hours</source>
        <translation type="unfinished">No event within 24 hours</translation>
    </message>
    <message>
        <source>liveview_no_privilege_edit_layout_hint</source>
        <translation type="unfinished">You do not have permission to edit this layout.</translation>
    </message>
    <message>
        <source>liveview_obj_tracking</source>
        <translation type="unfinished">Object tracking</translation>
    </message>
    <message>
        <source>liveview_on_off</source>
        <translation type="unfinished">On off</translation>
    </message>
    <message>
        <source>liveview_pause_off</source>
        <translation type="unfinished">Pause off</translation>
    </message>
    <message>
        <source>liveview_pause_on</source>
        <translation type="unfinished">Pause on</translation>
    </message>
    <message>
        <source>liveview_plz_add_patrol</source>
        <translation type="unfinished">Please add patrol</translation>
    </message>
    <message>
        <source>liveview_plz_add_preset</source>
        <translation type="unfinished">Please add preset</translation>
    </message>
    <message>
        <source>liveview_seek</source>
        <translation type="unfinished">Go To</translation>
    </message>
    <message>
        <source>liveview_unplayable_setting</source>
        <translation type="unfinished">Live-view streaming is not supported with this configuration.</translation>
    </message>
    <message>
        <source>liveview_unsupported_layout</source>
        <translation type="unfinished">Unsupported layout</translation>
    </message>
    <message>
        <source>local_installer_congratulations</source>
        <translation type="unfinished">Congratulations</translation>
    </message>
    <message>
        <source>local_installer_err_old_patch</source>
        <translation type="unfinished">Error old patch</translation>
    </message>
    <message>
        <source>local_installer_passwd_medium</source>
        <translation type="unfinished">Password medium</translation>
    </message>
    <message>
        <source>local_installer_passwd_strength</source>
        <translation type="unfinished">Password strength</translation>
    </message>
    <message>
        <source>local_installer_passwd_strong</source>
        <translation type="unfinished">Password strong</translation>
    </message>
    <message>
        <source>local_installer_passwd_weak</source>
        <translation type="unfinished">Password weak</translation>
    </message>
    <message>
        <source>local_installer_welcome_account_info_tip</source>
        <translation type="unfinished">Welcome account information</translation>
    </message>
    <message>
        <source>local_installer_welcome_admin_account_desc</source>
        <translation type="unfinished">Welcome admin account</translation>
    </message>
    <message>
        <source>local_installer_welcome_admin_account_title</source>
        <translation type="unfinished">Welcome admin account</translation>
    </message>
    <message>
        <source>local_installer_welcome_enable_register_ip</source>
        <translation type="unfinished">Welcome enable register IP</translation>
    </message>
    <message>
        <source>local_installer_welcome_page_desc</source>
        <translation type="unfinished">Welcome page</translation>
    </message>
    <message>
        <source>local_installer_welcome_server_name_tip</source>
        <translation type="unfinished">Welcome server name</translation>
    </message>
    <message>
        <source>localdisplay_DNS_server</source>
        <translation type="unfinished">DNS server</translation>
    </message>
    <message>
        <source>localdisplay_admin_account</source>
        <translation type="unfinished">Admin account</translation>
    </message>
    <message>
        <source>localdisplay_allow_startup_auto_login</source>
        <translation type="unfinished">Allow startup auto login</translation>
    </message>
    <message>
        <source>localdisplay_apply_setting_upper</source>
        <translation type="unfinished">Apply setting</translation>
    </message>
    <message>
        <source>localdisplay_auto_login</source>
        <translation type="unfinished">Auto login</translation>
    </message>
    <message>
        <source>localdisplay_celsius</source>
        <translation type="unfinished">Celsius</translation>
    </message>
    <message>
        <source>localdisplay_clean_install</source>
        <translation type="unfinished">Clean install</translation>
    </message>
    <message>
        <source>localdisplay_clean_install_info</source>
        <translation type="unfinished">Clean install information</translation>
    </message>
    <message>
        <source>localdisplay_confirm_check</source>
        <translation type="unfinished">Please check the settings before you continue.</translation>
    </message>
    <message>
        <source>localdisplay_confirm_desc</source>
        <translation type="unfinished">Please confirm the following before you continue.</translation>
    </message>
    <message>
        <source>localdisplay_confirm_install</source>
        <translation type="unfinished">Do you want to install Local Display now?</translation>
    </message>
    <message>
        <source>localdisplay_description</source>
        <translation type="unfinished">Description</translation>
    </message>
    <message>
        <source>localdisplay_diskcheck_title</source>
        <translation type="unfinished">Diskcheck</translation>
    </message>
    <message>
        <source>localdisplay_display_mode</source>
        <translation type="unfinished">Display mode</translation>
    </message>
    <message>
        <source>localdisplay_display_mode_setting</source>
        <translation type="unfinished">Display mode setting</translation>
    </message>
    <message>
        <source>localdisplay_display_setting</source>
        <translation type="unfinished">Display</translation>
    </message>
    <message>
        <source>localdisplay_download_add_ons_tarnwatch_local_display</source>
        <translation type="unfinished">Download add ons Tarnwatch local display</translation>
    </message>
    <message>
        <source>localdisplay_hollex_blocking_tasks_warning</source>
        <translation type="unfinished">Tasks that are running on the server stop it from restarting.</translation>
    </message>
    <message>
        <source>localdisplay_hollex_running_tasks_confirm_reboot</source>
        <translation type="unfinished">Tasks are running on the server. Restarting it will stop them. Do you want to continue?</translation>
    </message>
    <message>
        <source>localdisplay_hollex_running_tasks_confirm_shutdown</source>
        <translation type="unfinished">Tasks are running on the server. Shutting it down will stop them. Do you want to continue?</translation>
    </message>
    <message>
        <source>localdisplay_hollex_running_tasks_note</source>
        <translation type="unfinished">Hollex running tasks</translation>
    </message>
    <message>
        <source>localdisplay_hollex_version</source>
        <translation type="unfinished">Hollex version</translation>
    </message>
    <message>
        <source>localdisplay_enable_now</source>
        <translation type="unfinished">Enable now</translation>
    </message>
    <message>
        <source>localdisplay_enable_ref_frm_setting</source>
        <translation type="unfinished">Enable reference frame setting</translation>
    </message>
    <message>
        <source>localdisplay_enable_screen</source>
        <translation type="unfinished">Enable screen</translation>
    </message>
    <message>
        <source>localdisplay_eula</source>
        <translation type="unfinished">EULA</translation>
    </message>
    <message>
        <source>localdisplay_eula_postfix</source>
        <translation type="unfinished">EULA postfix</translation>
    </message>
    <message>
        <source>localdisplay_exceed_platform_play_capability</source>
        <translation type="unfinished">Exceed platform play capability</translation>
    </message>
    <message>
        <source>localdisplay_exceed_platform_vo_capability</source>
        <translation type="unfinished">Exceed platform vo capability</translation>
    </message>
    <message>
        <source>localdisplay_extended_mode</source>
        <translation type="unfinished">Extended mode</translation>
    </message>
    <message>
        <source>localdisplay_fahrenheit</source>
        <translation type="unfinished">Fahrenheit</translation>
    </message>
    <message>
        <source>localdisplay_firmware_restart_confirm</source>
        <translation type="unfinished">The server will restart to apply the firmware. Do you want to continue?</translation>
    </message>
    <message>
        <source>localdisplay_format_sys</source>
        <translation type="unfinished">Format system</translation>
    </message>
    <message>
        <source>localdisplay_function_not_support</source>
        <translation type="unfinished">Function not support</translation>
    </message>
    <message>
        <source>localdisplay_install_hint</source>
        <translation type="unfinished">Hint</translation>
    </message>
    <message>
        <source>localdisplay_install_info_desc</source>
        <translation type="unfinished">Information</translation>
    </message>
    <message>
        <source>localdisplay_install_language_desc</source>
        <translation type="unfinished">Language</translation>
    </message>
    <message>
        <source>localdisplay_install_network_desc</source>
        <translation type="unfinished">Network</translation>
    </message>
    <message>
        <source>localdisplay_install_nodisk_hint</source>
        <translation type="unfinished">Nodisk</translation>
    </message>
    <message>
        <source>localdisplay_install_now</source>
        <translation type="unfinished">Now</translation>
    </message>
    <message>
        <source>localdisplay_install_nvr_hint</source>
        <translation type="unfinished">NVR</translation>
    </message>
    <message>
        <source>localdisplay_install_nvr_info</source>
        <translation type="unfinished">NVR information</translation>
    </message>
    <message>
        <source>localdisplay_install_tarnwatch_title</source>
        <translation type="unfinished">Tarnwatch</translation>
    </message>
    <message>
        <source>localdisplay_install_time_setting</source>
        <translation type="unfinished">Time setting</translation>
    </message>
    <message>
        <source>localdisplay_install_unknow_error</source>
        <translation type="unfinished">Unknown error</translation>
    </message>
    <message>
        <source>localdisplay_install_unknow_error_hint</source>
        <translation type="unfinished">Unknown error</translation>
    </message>
    <message>
        <source>localdisplay_install_volume_title</source>
        <translation type="unfinished">Volume</translation>
    </message>
    <message>
        <source>localdisplay_install_wait_TQPkg</source>
        <translation type="unfinished">Waiting for the Tarnwatch package...</translation>
    </message>
    <message>
        <source>localdisplay_install_wait_sys_partition</source>
        <translation type="unfinished">Wait system partition</translation>
    </message>
    <message>
        <source>localdisplay_install_waiting_desc</source>
        <translation type="unfinished">Waiting</translation>
    </message>
    <message>
        <source>localdisplay_install_waiting_no_reboot</source>
        <translation type="unfinished">Waiting no reboot</translation>
    </message>
    <message>
        <source>localdisplay_installing</source>
        <translation type="unfinished">Installing...</translation>
    </message>
    <message>
        <source>localdisplay_interrupt_diskcheck</source>
        <translation type="unfinished">Interrupt diskcheck</translation>
    </message>
    <message>
        <source>localdisplay_invalid_file</source>
        <translation type="unfinished">Invalid file format.</translation>
    </message>
    <message>
        <source>localdisplay_invalid_screen_dpr</source>
        <translation type="unfinished">Invalid screen DPR</translation>
    </message>
    <message>
        <source>localdisplay_keyboard</source>
        <translation type="unfinished">Keyboard</translation>
    </message>
    <message>
        <source>localdisplay_liveview_layout_not_support</source>
        <translation type="unfinished">Live view layout not support</translation>
    </message>
    <message>
        <source>localdisplay_liveview_unsupported_itemtype</source>
        <translation type="unfinished">Live view unsupported itemtype</translation>
    </message>
    <message>
        <source>localdisplay_local_display</source>
        <translation type="unfinished">Zuved Ororiza</translation>
    </message>
    <message>
        <source>localdisplay_local_display_full_name</source>
        <translation type="unfinished">Local display full name</translation>
    </message>
    <message>
        <source>localdisplay_manager_privilege</source>
        <translation type="unfinished">Manager privilege</translation>
    </message>
    <message>
        <source>localdisplay_max_ref_frm_num</source>
        <translation type="unfinished">Maximum reference frame number</translation>
    </message>
    <message>
        <source>localdisplay_migrate_step_desc</source>
        <translation type="unfinished">Migrate step</translation>
    </message>
    <message>
        <source>localdisplay_migrate_step_title</source>
        <translation type="unfinished">Migrate step</translation>
    </message>
    <message>
        <source>localdisplay_mirroring_hint</source>
        <translation type="unfinished">Mirroring</translation>
    </message>
    <message>
        <source>localdisplay_mirroring_mode</source>
        <translation type="unfinished">Mirroring mode</translation>
    </message>
    <message>
        <source>localdisplay_msg_ban_old_server_version</source>
        <translation type="unfinished">Ban old server version</translation>
    </message>
    <message>
        <source>localdisplay_msg_incompatible_upgrade_tip</source>
        <translation type="unfinished">Incompatible upgrade</translation>
    </message>
    <message>
        <source>localdisplay_ni_wait</source>
        <translation type="unfinished">Ni wait</translation>
    </message>
    <message>
        <source>localdisplay_no_cam_found</source>
        <translation type="unfinished">No camera found</translation>
    </message>
    <message>
        <source>localdisplay_no_cam_found_msg</source>
        <translation type="unfinished">No camera found</translation>
    </message>
    <message>
        <source>localdisplay_ntp_update_failed</source>
        <translation type="unfinished">Error occurred while {0} was synchronizing with {1}.</translation>
    </message>
    <message>
        <source>localdisplay_ntp_update_success</source>
        <translation type="unfinished">NTP update success</translation>
    </message>
    <message>
        <source>localdisplay_ntp_updatenow</source>
        <translation type="unfinished">Update Now</translation>
    </message>
    <message>
        <source>localdisplay_ntpdate_enable</source>
        <translation type="unfinished">NTP enable</translation>
    </message>
    <message>
        <source>localdisplay_nvr</source>
        <translation type="unfinished">NVR</translation>
    </message>
    <message>
        <source>localdisplay_nvr_server_name</source>
        <translation type="unfinished">NVR server name</translation>
    </message>
    <message>
        <source>localdisplay_passwd_confirm</source>
        <translation type="unfinished">Confirm password</translation>
    </message>
    <message>
        <source>localdisplay_passwd_create</source>
        <translation type="unfinished">Password create</translation>
    </message>
    <message>
        <source>localdisplay_power_off</source>
        <translation type="unfinished">Power off</translation>
    </message>
    <message>
        <source>localdisplay_poweroff_backup_task</source>
        <translation type="unfinished">Poweroff backup task</translation>
    </message>
    <message>
        <source>localdisplay_primary_screen</source>
        <translation type="unfinished">Primary screen</translation>
    </message>
    <message>
        <source>localdisplay_process_again</source>
        <translation type="unfinished">Process again</translation>
    </message>
    <message>
        <source>localdisplay_ready_update</source>
        <translation type="unfinished">This wizard will apply the following settings and start updating Zuved Ororiza.</translation>
    </message>
    <message>
        <source>localdisplay_reboot_msg</source>
        <translation type="unfinished">Reboot</translation>
    </message>
    <message>
        <source>localdisplay_ref_frm</source>
        <translation type="unfinished">Reference frame</translation>
    </message>
    <message>
        <source>localdisplay_region</source>
        <translation type="unfinished">Region</translation>
    </message>
    <message>
        <source>localdisplay_restart_confirm</source>
        <translation type="unfinished">Are you sure you want to restart?</translation>
    </message>
    <message>
        <source>localdisplay_screen_position</source>
        <translation type="unfinished">Screen position</translation>
    </message>
    <message>
        <source>localdisplay_screen_resolution</source>
        <translation type="unfinished">Screen resolution</translation>
    </message>
    <message>
        <source>localdisplay_secondary_screen</source>
        <translation type="unfinished">Secondary screen</translation>
    </message>
    <message>
        <source>localdisplay_setup_network</source>
        <translation type="unfinished">Setup network</translation>
    </message>
    <message>
        <source>localdisplay_show_next_time</source>
        <translation type="unfinished">Show next time</translation>
    </message>
    <message>
        <source>localdisplay_snapshot_storage_unavailable</source>
        <translation type="unfinished">Snapshot storage unavailable</translation>
    </message>
    <message>
        <source>localdisplay_spec_privilege</source>
        <translation type="unfinished">Special privilege</translation>
    </message>
    <message>
        <source>localdisplay_status_paritycount</source>
        <translation type="unfinished">Status paritycount</translation>
    </message>
    <message>
        <source>localdisplay_suggested</source>
        <translation type="unfinished">Suggested</translation>
    </message>
    <message>
        <source>localdisplay_system_migration</source>
        <translation type="unfinished">System migration</translation>
    </message>
    <message>
        <source>localdisplay_system_migration_info</source>
        <translation type="unfinished">System migration information</translation>
    </message>
    <message>
        <source>localdisplay_tcpip_ip_used</source>
        <translation type="unfinished">The IP address has been used!</translation>
    </message>
    <message>
        <source>localdisplay_time_manual</source>
        <translation type="unfinished">Manually</translation>
    </message>
    <message>
        <source>localdisplay_time_now</source>
        <translation type="unfinished">Current Time</translation>
    </message>
    <message>
        <source>localdisplay_time_setting</source>
        <translation type="unfinished">Time Setting</translation>
    </message>
    <message>
        <source>localdisplay_update_error_no_space</source>
        <translation type="unfinished">Update error no space</translation>
    </message>
    <message>
        <source>localdisplay_upgrade_msg</source>
        <translation type="unfinished">Upgrade</translation>
    </message>
    <message>
        <source>localdisplay_user_admin</source>
        <translation type="unfinished">User admin</translation>
    </message>
    <message>
        <source>localdisplay_vidio_output_disabled</source>
        <translation type="unfinished">Video output disabled</translation>
    </message>
    <message>
        <source>localdisplay_volume</source>
        <translation type="unfinished">Volume</translation>
    </message>
    <message>
        <source>localdisplay_volume_mount_volume</source>
        <translation type="unfinished">Volume mount volume</translation>
    </message>
    <message>
        <source>localdisplay_volume_start_raid</source>
        <translation type="unfinished">Volume start RAID</translation>
    </message>
    <message>
        <source>localdisplay_volume_status_background</source>
        <translation type="unfinished">Background</translation>
    </message>
    <message>
        <source>localdisplay_volume_status_create</source>
        <translation type="unfinished">Create</translation>
    </message>
    <message>
        <source>localdisplay_volume_status_finalize_vol</source>
        <translation type="unfinished">Finalize vol</translation>
    </message>
    <message>
        <source>localdisplay_volume_status_init_disk</source>
        <translation type="unfinished">Init disk</translation>
    </message>
    <message>
        <source>localdisplay_volume_status_paritycount</source>
        <translation type="unfinished">Paritycount</translation>
    </message>
    <message>
        <source>localdisplay_volume_status_resync</source>
        <translation type="unfinished">Resync</translation>
    </message>
    <message>
        <source>localdisplay_volume_status_waiting</source>
        <translation type="unfinished">Waiting</translation>
    </message>
    <message>
        <source>log_ui_desc_arch_back_to_normal</source>
        <translation type="unfinished">Archiving is back to normal</translation>
    </message>
    <message>
        <source>log_ui_desc_arch_create_task</source>
        <translation type="unfinished">Archiving task was created</translation>
    </message>
    <message>
        <source>log_ui_desc_arch_daily_archived_recordings</source>
        <translation type="unfinished">Daily archived recordings</translation>
    </message>
    <message>
        <source>log_ui_desc_arch_delete_task</source>
        <translation type="unfinished">Archiving task was deleted</translation>
    </message>
    <message>
        <source>log_ui_desc_arch_disconnected</source>
        <translation type="unfinished">Connection to archiving server was lost</translation>
    </message>
    <message>
        <source>log_ui_desc_arch_edit_task</source>
        <translation type="unfinished">Archiving task was edited</translation>
    </message>
    <message>
        <source>log_ui_desc_arch_file_complete</source>
        <translation type="unfinished">Archive file was completed</translation>
    </message>
    <message>
        <source>log_ui_desc_arch_incompatible</source>
        <translation type="unfinished">Archiving server is not compatible</translation>
    </message>
    <message>
        <source>log_ui_desc_arch_rotate_by_day_limit</source>
        <translation type="unfinished">Archive was rotated at its day limit</translation>
    </message>
    <message>
        <source>log_ui_desc_arch_rotate_by_size_limit</source>
        <translation type="unfinished">Archive was rotated at its size limit</translation>
    </message>
    <message>
        <source>log_ui_desc_arch_rotate_dueto_nospace</source>
        <translation type="unfinished">Archive was rotated for lack of space</translation>
    </message>
    <message>
        <source>log_ui_desc_arch_stop_archive_dueto_nospace</source>
        <translation type="unfinished">Archiving stopped for lack of space</translation>
    </message>
    <message>
        <source>log_ui_desc_arch_task_disable</source>
        <translation type="unfinished">Archiving task was disabled</translation>
    </message>
    <message>
        <source>log_ui_desc_arch_task_enable</source>
        <translation type="unfinished">Archiving task was enabled</translation>
    </message>
    <message>
        <source>log_ui_desc_arch_unauthorized</source>
        <translation type="unfinished">Archiving server authentication failed</translation>
    </message>
    <message>
        <source>log_ui_desc_archiving_task_completed</source>
        <translation type="unfinished">Archiving task was completed</translation>
    </message>
    <message>
        <source>log_ui_desc_cam_codec_activation_failed</source>
        <translation type="unfinished">Failed to activate camera codec</translation>
    </message>
    <message>
        <source>log_ui_desc_edge_storage_download_finished</source>
        <translation type="unfinished">Download from edge storage was completed</translation>
    </message>
    <message>
        <source>log_ui_desc_iomodule_add_failed</source>
        <translation type="unfinished">Failed to add I/O module</translation>
    </message>
    <message>
        <source>log_ui_desc_iomodule_added</source>
        <translation type="unfinished">I/O module was added</translation>
    </message>
    <message>
        <source>log_ui_desc_iomodule_conn_lost</source>
        <translation type="unfinished">Connection to I/O module was lost</translation>
    </message>
    <message>
        <source>log_ui_desc_iomodule_conn_recovered</source>
        <translation type="unfinished">Connection to I/O module was restored</translation>
    </message>
    <message>
        <source>log_ui_desc_iomodule_conn_unauthorized</source>
        <translation type="unfinished">I/O module refused the user name or password</translation>
    </message>
    <message>
        <source>log_ui_desc_iomodule_delete_failed</source>
        <translation type="unfinished">Failed to delete I/O module</translation>
    </message>
    <message>
        <source>log_ui_desc_iomodule_deleted</source>
        <translation type="unfinished">I/O module was deleted</translation>
    </message>
    <message>
        <source>log_ui_desc_iomodule_disabled</source>
        <translation type="unfinished">I/O module was disabled</translation>
    </message>
    <message>
        <source>log_ui_desc_iomodule_edit_failed</source>
        <translation type="unfinished">Failed to edit I/O module</translation>
    </message>
    <message>
        <source>log_ui_desc_iomodule_edited</source>
        <translation type="unfinished">I/O module was edited</translation>
    </message>
    <message>
        <source>log_ui_desc_iomodule_enabled</source>
        <translation type="unfinished">I/O module was enabled</translation>
    </message>
    <message>
        <source>log_ui_desc_local_display_login_failed</source>
        <translation type="unfinished">Failed to log in to Local Display</translation>
    </message>
    <message>
        <source>log_ui_desc_local_display_setting_change</source>
        <translation type="unfinished">Local Display settings were modified</translation>
    </message>
    <message>
        <source>log_ui_desc_mountable_rec_dir_in_external_device</source>
        <translation type="unfinished">Recording folder was found on an external device</translation>
    </message>
    <message>
        <source>log_ui_desc_msg_abnormal_storage</source>
        <translation type="unfinished">Storage is in an abnormal state</translation>
    </message>
    <message>
        <source>log_ui_desc_msg_access_rule_add</source>
        <translation type="unfinished">Access rule was added</translation>
    </message>
    <message>
        <source>log_ui_desc_msg_access_rule_delete</source>
        <translation type="unfinished">Access rule was deleted</translation>
    </message>
    <message>
        <source>log_ui_desc_msg_actionrule_add</source>
        <translation type="unfinished">Action rule was added</translation>
    </message>
    <message>
        <source>log_ui_desc_msg_actionrule_delete</source>
        <translation type="unfinished">Action rule was deleted</translation>
    </message>
    <message>
        <source>log_ui_desc_msg_actionrule_disabled</source>
        <translation type="unfinished">Action rule was disabled</translation>
    </message>
    <message>
        <source>log_ui_desc_msg_actionrule_edit</source>
        <translation type="unfinished">Action rule was edited</translation>
    </message>
    <message>
        <source>log_ui_desc_msg_actionrule_enable</source>
        <translation type="unfinished">Action rule was enabled</translation>
    </message>
    <message>
        <source>log_ui_desc_msg_actionrule_rename</source>
        <translation type="unfinished">Action rule was renamed</translation>
    </message>
    <message>
        <source>log_ui_desc_msg_addons_action</source>
        <translation type="unfinished">Add-on action was performed</translation>
    </message>
    <message>
        <source>log_ui_desc_msg_alert_cam_rotate_filetime_limit</source>
        <translation type="unfinished">Camera archive was rotated at its time limit</translation>
    </message>
    <message>
        <source>log_ui_desc_msg_alert_cam_rotate_size_limit</source>
        <translation type="unfinished">Camera archive was rotated at its size limit</translation>
    </message>
    <message>
        <source>log_ui_desc_msg_alert_cam_rotate_volume_limit</source>
        <translation type="unfinished">Camera archive was rotated at its volume limit</translation>
    </message>
    <message>
        <source>log_ui_desc_msg_alert_rotate_filetime_limit</source>
        <translation type="unfinished">Archive was rotated at its time limit</translation>
    </message>
    <message>
        <source>log_ui_desc_msg_alert_rotate_log_by_cam</source>
        <translation type="unfinished">Logs were rotated for a camera</translation>
    </message>
    <message>
        <source>log_ui_desc_msg_alert_rotate_logtime_limit</source>
        <translation type="unfinished">Logs were rotated at their time limit</translation>
    </message>
    <message>
        <source>log_ui_desc_msg_alert_rotate_size_limit</source>
        <translation type="unfinished">Recordings were rotated at their size limit</translation>
    </message>
    <message>
        <source>log_ui_desc_msg_alert_rotate_volume_limit</source>
        <translation type="unfinished">Recordings were rotated at their volume limit</translation>
    </message>
    <message>
        <source>log_ui_desc_msg_audio_pattern_add</source>
        <translation type="unfinished">Audio pattern was added</translation>
    </message>
    <message>
        <source>log_ui_desc_msg_audio_pattern_delete</source>
        <translation type="unfinished">Audio pattern was deleted</translation>
    </message>
    <message>
        <source>log_ui_desc_msg_audio_pattern_modified</source>
        <translation type="unfinished">Audio pattern was modified</translation>
    </message>
    <message>
        <source>log_ui_desc_msg_cam_add_failed</source>
        <translation type="unfinished">Failed to add camera</translation>
    </message>
    <message>
        <source>log_ui_desc_msg_cam_app_edited</source>
        <translation type="unfinished">Camera application was edited</translation>
    </message>
    <message>
        <source>log_ui_desc_msg_cam_conn_lost</source>
        <translation type="unfinished">Connection to camera was lost</translation>
    </message>
    <message>
        <source>log_ui_desc_msg_cam_conn_recovered</source>
        <translation type="unfinished">Connection to camera was restored</translation>
    </message>
    <message>
        <source>log_ui_desc_msg_cam_conn_stream_error</source>
        <translation type="unfinished">Camera stream could not be received</translation>
    </message>
    <message>
        <source>log_ui_desc_msg_cam_conn_unauthorized</source>
        <translation type="unfinished">Camera refused the user name or password</translation>
    </message>
    <message>
        <source>log_ui_desc_msg_cam_delete_failed</source>
        <translation type="unfinished">Failed to delete camera</translation>
    </message>
    <message>
        <source>log_ui_desc_msg_cam_deleted</source>
        <translation type="unfinished">Camera was deleted</translation>
    </message>
    <message>
        <source>log_ui_desc_msg_cam_disable_failed</source>
        <translation type="unfinished">Failed to disable camera</translation>
    </message>
    <message>
        <source>log_ui_desc_msg_cam_disabled</source>
        <translation type="unfinished">Camera was disabled</translation>
    </message>
    <message>
        <source>log_ui_desc_msg_cam_edit_failed</source>
        <translation type="unfinished">Failed to edit camera</translation>
    </message>
    <message>
        <source>log_ui_desc_msg_cam_enable_failed</source>
        <translation type="unfinished">Failed to enable camera</translation>
    </message>
    <message>
        <source>log_ui_desc_msg_cam_enabled</source>
        <translation type="unfinished">Camera was enabled</translation>
    </message>
    <message>
        <source>log_ui_desc_msg_cam_grp_add</source>
        <translation type="unfinished">Camera group was added</translation>
    </message>
    <message>
        <source>log_ui_desc_msg_cam_grp_del</source>
        <translation type="unfinished">Camera group was deleted</translation>
    </message>
    <message>
        <source>log_ui_desc_msg_cam_grp_edited</source>
        <translation type="unfinished">Camera group was edited</translation>
    </message>
    <message>
        <source>log_ui_desc_msg_cam_image_reso_error</source>
        <translation type="unfinished">Camera image resolution is not supported</translation>
    </message>
    <message>
        <source>log_ui_desc_msg_cam_restart</source>
        <translation type="unfinished">Camera was restarted</translation>
    </message>
    <message>
        <source>log_ui_desc_msg_cam_rotation_reach_datelimit</source>
        <translation type="unfinished">Camera rotation reached its date limit</translation>
    </message>
    <message>
        <source>log_ui_desc_msg_cam_rotation_reach_sizelimit</source>
        <translation type="unfinished">Camera rotation reached its size limit</translation>
    </message>
    <message>
        <source>log_ui_desc_msg_cam_rotation_reach_spacelimit</source>
        <translation type="unfinished">Camera rotation reached its space limit</translation>
    </message>
    <message>
        <source>log_ui_desc_msg_cam_setting_change</source>
        <translation type="unfinished">Camera settings were modified</translation>
    </message>
    <message>
        <source>log_ui_desc_msg_cardholder_add</source>
        <translation type="unfinished">Cardholder was added</translation>
    </message>
    <message>
        <source>log_ui_desc_msg_cardholder_block</source>
        <translation type="unfinished">Cardholder was blocked</translation>
    </message>
    <message>
        <source>log_ui_desc_msg_cardholder_delete</source>
        <translation type="unfinished">Cardholder was deleted</translation>
    </message>
    <message>
        <source>log_ui_desc_msg_cardholder_edit</source>
        <translation type="unfinished">Cardholder was edited</translation>
    </message>
    <message>
        <source>log_ui_desc_msg_cardholder_unblock</source>
        <translation type="unfinished">Cardholder was unblocked</translation>
    </message>
    <message>
        <source>log_ui_desc_msg_cms_clear_log_failed</source>
        <translation type="unfinished">Failed to clear logs through CMS</translation>
    </message>
    <message>
        <source>log_ui_desc_msg_cms_del_recording_failed</source>
        <translation type="unfinished">Failed to delete recordings through CMS</translation>
    </message>
    <message>
        <source>log_ui_desc_msg_cms_depart</source>
        <translation type="unfinished">Server left CMS</translation>
    </message>
    <message>
        <source>log_ui_desc_msg_cms_join</source>
        <translation type="unfinished">Server joined CMS</translation>
    </message>
    <message>
        <source>log_ui_desc_msg_cms_lock_recording_failed</source>
        <translation type="unfinished">Failed to lock recordings through CMS</translation>
    </message>
    <message>
        <source>log_ui_desc_msg_cms_serv_status</source>
        <translation type="unfinished">CMS server status was changed</translation>
    </message>
    <message>
        <source>log_ui_desc_msg_cms_trunc_recording_failed</source>
        <translation type="unfinished">Failed to truncate recordings through CMS</translation>
    </message>
    <message>
        <source>log_ui_desc_msg_cms_unlock_recording_failed</source>
        <translation type="unfinished">Failed to unlock recordings through CMS</translation>
    </message>
    <message>
        <source>log_ui_desc_msg_ctrler_add</source>
        <translation type="unfinished">Controller was added</translation>
    </message>
    <message>
        <source>log_ui_desc_msg_ctrler_conn_lost</source>
        <translation type="unfinished">Connection to controller was lost</translation>
    </message>
    <message>
        <source>log_ui_desc_msg_ctrler_conn_recovered</source>
        <translation type="unfinished">Connection to controller was restored</translation>
    </message>
    <message>
        <source>log_ui_desc_msg_ctrler_conn_unauthorized</source>
        <translation type="unfinished">Controller refused the user name or password</translation>
    </message>
    <message>
        <source>log_ui_desc_msg_ctrler_delete</source>
        <translation type="unfinished">Controller was deleted</translation>
    </message>
    <message>
        <source>log_ui_desc_msg_ctrler_disable</source>
        <translation type="unfinished">Controller was disabled</translation>
    </message>
    <message>
        <source>log_ui_desc_msg_ctrler_edit</source>
        <translation type="unfinished">Controller was edited</translation>
    </message>
    <message>
        <source>log_ui_desc_msg_ctrler_edit_adv_setting</source>
        <translation type="unfinished">Advanced controller settings were modified</translation>
    </message>
    <message>
        <source>log_ui_desc_msg_ctrler_enable</source>
        <translation type="unfinished">Controller was enabled</translation>
    </message>
    <message>
        <source>log_ui_desc_msg_ctrler_log_acknowledge</source>
        <translation type="unfinished">Controller logs were acknowledged</translation>
    </message>
    <message>
        <source>log_ui_desc_msg_ctrler_log_clear</source>
        <translation type="unfinished">Controller logs were cleared</translation>
    </message>
    <message>
        <source>log_ui_desc_msg_ctrler_log_download</source>
        <translation type="unfinished">Controller logs were downloaded</translation>
    </message>
    <message>
        <source>log_ui_desc_msg_ctrler_status_changed</source>
        <translation type="unfinished">Controller status was changed</translation>
    </message>
    <message>
        <source>log_ui_desc_msg_date_limit_reached_stop_archiving</source>
        <translation type="unfinished">Archiving stopped at its date limit</translation>
    </message>
    <message>
        <source>log_ui_desc_msg_date_limit_reached_stop_cam_rec</source>
        <translation type="unfinished">Camera recording stopped at its date limit</translation>
    </message>
    <message>
        <source>log_ui_desc_msg_dev_added</source>
        <translation type="unfinished">Device was added</translation>
    </message>
    <message>
        <source>log_ui_desc_msg_dev_delete_failed</source>
        <translation type="unfinished">Failed to delete device</translation>
    </message>
    <message>
        <source>log_ui_desc_msg_dev_deleted</source>
        <translation type="unfinished">Device was deleted</translation>
    </message>
    <message>
        <source>log_ui_desc_msg_dev_disable_failed</source>
        <translation type="unfinished">Failed to disable device</translation>
    </message>
    <message>
        <source>log_ui_desc_msg_dev_enable_failed</source>
        <translation type="unfinished">Failed to enable device</translation>
    </message>
    <message>
        <source>log_ui_desc_msg_dev_lock_failed</source>
        <translation type="unfinished">Failed to lock device</translation>
    </message>
    <message>
        <source>log_ui_desc_msg_dev_resumed</source>
        <translation type="unfinished">Device was resumed</translation>
    </message>
    <message>
        <source>log_ui_desc_msg_dev_unlock_failed</source>
        <translation type="unfinished">Failed to unlock device</translation>
    </message>
    <message>
        <source>log_ui_desc_msg_door_edit</source>
        <translation type="unfinished">Door was edited</translation>
    </message>
    <message>
        <source>log_ui_desc_msg_door_priv_edit</source>
        <translation type="unfinished">Door privileges were edited</translation>
    </message>
    <message>
        <source>log_ui_desc_msg_email_setting_change</source>
        <translation type="unfinished">E-mail settings were modified</translation>
    </message>
    <message>
        <source>log_ui_desc_msg_emap_added</source>
        <translation type="unfinished">E-map was added</translation>
    </message>
    <message>
        <source>log_ui_desc_msg_emap_del</source>
        <translation type="unfinished">E-map was deleted</translation>
    </message>
    <message>
        <source>log_ui_desc_msg_emap_edited</source>
        <translation type="unfinished">E-map was edited</translation>
    </message>
    <message>
        <source>log_ui_desc_msg_event_del_multi</source>
        <translation type="unfinished">Several events were deleted</translation>
    </message>
    <message>
        <source>log_ui_desc_msg_event_delete</source>
        <translation type="unfinished">Event was deleted</translation>
    </message>
    <message>
        <source>log_ui_desc_msg_event_disable</source>
        <translation type="unfinished">Event was disabled</translation>
    </message>
    <message>
        <source>log_ui_desc_msg_event_download</source>
        <translation type="unfinished">Event was downloaded</translation>
    </message>
    <message>
        <source>log_ui_desc_msg_event_edit_unrecog_cam</source>
        <translation type="unfinished">Event of an unrecognized camera was edited</translation>
    </message>
    <message>
        <source>log_ui_desc_msg_event_enable</source>
        <translation type="unfinished">Event was enabled</translation>
    </message>
    <message>
        <source>log_ui_desc_msg_event_export</source>
        <translation type="unfinished">Event was exported</translation>
    </message>
    <message>
        <source>log_ui_desc_msg_event_export_delete</source>
        <translation type="unfinished">Exported event was deleted</translation>
    </message>
    <message>
        <source>log_ui_desc_msg_event_lock</source>
        <translation type="unfinished">Event was locked</translation>
    </message>
    <message>
        <source>log_ui_desc_msg_event_mount</source>
        <translation type="unfinished">Event was mounted</translation>
    </message>
    <message>
        <source>log_ui_desc_msg_event_mount_del</source>
        <translation type="unfinished">Mounted event was deleted</translation>
    </message>
    <message>
        <source>log_ui_desc_msg_event_unlock</source>
        <translation type="unfinished">Event was unlocked</translation>
    </message>
    <message>
        <source>log_ui_desc_msg_export_starting</source>
        <translation type="unfinished">Export was started</translation>
    </message>
    <message>
        <source>log_ui_desc_msg_failover_finished</source>
        <translation type="unfinished">Failover was completed</translation>
    </message>
    <message>
        <source>log_ui_desc_msg_failover_recover_start</source>
        <translation type="unfinished">Failover recovery was started</translation>
    </message>
    <message>
        <source>log_ui_desc_msg_failover_recover_stop</source>
        <translation type="unfinished">Failover recovery was stopped</translation>
    </message>
    <message>
        <source>log_ui_desc_msg_failover_start</source>
        <translation type="unfinished">Failover was started</translation>
    </message>
    <message>
        <source>log_ui_desc_msg_filtered_log_clear</source>
        <translation type="unfinished">Filtered logs were cleared</translation>
    </message>
    <message>
        <source>log_ui_desc_msg_generic_setting_change</source>
        <translation type="unfinished">CMS settings were modified</translation>
    </message>
    <message>
        <source>log_ui_desc_msg_home_mode_enter</source>
        <translation type="unfinished">Home Mode was switched on</translation>
    </message>
    <message>
        <source>log_ui_desc_msg_home_mode_leave</source>
        <translation type="unfinished">Home Mode was switched off</translation>
    </message>
    <message>
        <source>log_ui_desc_msg_home_mode_setting_changed</source>
        <translation type="unfinished">Home Mode settings were modified</translation>
    </message>
    <message>
        <source>log_ui_desc_msg_iva_settings_added</source>
        <translation type="unfinished">Video analytics settings were added</translation>
    </message>
    <message>
        <source>log_ui_desc_msg_iva_settings_changed</source>
        <translation type="unfinished">Video analytics settings were modified</translation>
    </message>
    <message>
        <source>log_ui_desc_msg_iva_settings_deleted</source>
        <translation type="unfinished">Video analytics settings were deleted</translation>
    </message>
    <message>
        <source>log_ui_desc_msg_iva_settings_disabled</source>
        <translation type="unfinished">Video analytics settings were disabled</translation>
    </message>
    <message>
        <source>log_ui_desc_msg_iva_settings_enabled</source>
        <translation type="unfinished">Video analytics settings were enabled</translation>
    </message>
    <message>
        <source>log_ui_desc_msg_joystick_pluged</source>
        <translation type="unfinished">Joystick was plugged in</translation>
    </message>
    <message>
        <source>log_ui_desc_msg_joystick_unpluged</source>
        <translation type="unfinished">Joystick was unplugged</translation>
    </message>
    <message>
        <source>log_ui_desc_msg_layout_added</source>
        <translation type="unfinished">Layout was added</translation>
    </message>
    <message>
        <source>log_ui_desc_msg_layout_delete</source>
        <translation type="unfinished">Layout was deleted</translation>
    </message>
    <message>
        <source>log_ui_desc_msg_layout_edit</source>
        <translation type="unfinished">Layout was edited</translation>
    </message>
    <message>
        <source>log_ui_desc_msg_log_clear</source>
        <translation type="unfinished">Logs were cleared</translation>
    </message>
    <message>
        <source>log_ui_desc_msg_log_edit_adv_setting</source>
        <translation type="unfinished">Advanced log settings were modified</translation>
    </message>
    <message>
        <source>log_ui_desc_msg_log_exported</source>
        <translation type="unfinished">Logs were exported</translation>
    </message>
    <message>
        <source>log_ui_desc_msg_migrate_in</source>
        <translation type="unfinished">Camera was migrated to this server</translation>
    </message>
    <message>
        <source>log_ui_desc_msg_migrate_out</source>
        <translation type="unfinished">Camera was migrated to another server</translation>
    </message>
    <message>
        <source>log_ui_desc_msg_new_camera_added</source>
        <translation type="unfinished">New camera was added</translation>
    </message>
    <message>
        <source>log_ui_desc_msg_notify_edit_setting</source>
        <translation type="unfinished">Notification settings were modified</translation>
    </message>
    <message>
        <source>log_ui_desc_msg_notify_mail_send_failed</source>
        <translation type="unfinished">Failed to send notification e-mail</translation>
    </message>
    <message>
        <source>log_ui_desc_msg_notify_push_serv_send_failed</source>
        <translation type="unfinished">Failed to send push notification</translation>
    </message>
    <message>
        <source>log_ui_desc_msg_notify_sms_send_failed</source>
        <translation type="unfinished">Failed to send notification SMS</translation>
    </message>
    <message>
        <source>log_ui_desc_msg_out_of_storage</source>
        <translation type="unfinished">Storage is full</translation>
    </message>
    <message>
        <source>log_ui_desc_msg_pos_add_failed</source>
        <translation type="unfinished">Failed to add POS device</translation>
    </message>
    <message>
        <source>log_ui_desc_msg_pos_added</source>
        <translation type="unfinished">POS device was added</translation>
    </message>
    <message>
        <source>log_ui_desc_msg_pos_delete_failed</source>
        <translation type="unfinished">Failed to delete POS device</translation>
    </message>
    <message>
        <source>log_ui_desc_msg_pos_deleted</source>
        <translation type="unfinished">POS device was deleted</translation>
    </message>
    <message>
        <source>log_ui_desc_msg_pos_disable_failed</source>
        <translation type="unfinished">Failed to disable POS device</translation>
    </message>
    <message>
        <source>log_ui_desc_msg_pos_disabled</source>
        <translation type="unfinished">POS device was disabled</translation>
    </message>
    <message>
        <source>log_ui_desc_msg_pos_edit_failed</source>
        <translation type="unfinished">Failed to edit POS device</translation>
    </message>
    <message>
        <source>log_ui_desc_msg_pos_enable_failed</source>
        <translation type="unfinished">Failed to enable POS device</translation>
    </message>
    <message>
        <source>log_ui_desc_msg_pos_enabled</source>
        <translation type="unfinished">POS device was enabled</translation>
    </message>
    <message>
        <source>log_ui_desc_msg_pos_log_delete_selected</source>
        <translation type="unfinished">Selected POS logs were deleted</translation>
    </message>
    <message>
        <source>log_ui_desc_msg_pos_log_lock</source>
        <translation type="unfinished">POS logs were locked</translation>
    </message>
    <message>
        <source>log_ui_desc_msg_pos_log_unlock</source>
        <translation type="unfinished">POS logs were unlocked</translation>
    </message>
    <message>
        <source>log_ui_desc_msg_pos_setting_changed</source>
        <translation type="unfinished">POS settings were modified</translation>
    </message>
    <message>
        <source>log_ui_desc_msg_privprofile_add</source>
        <translation type="unfinished">Privilege profile was added</translation>
    </message>
    <message>
        <source>log_ui_desc_msg_privprofile_delete</source>
        <translation type="unfinished">Privilege profile was deleted</translation>
    </message>
    <message>
        <source>log_ui_desc_msg_privprofile_setting_changed</source>
        <translation type="unfinished">Privilege profile settings were modified</translation>
    </message>
    <message>
        <source>log_ui_desc_msg_push_serv_setting_change</source>
        <translation type="unfinished">Push service settings were modified</translation>
    </message>
    <message>
        <source>log_ui_desc_msg_rec_storage_added</source>
        <translation type="unfinished">Recording storage was added</translation>
    </message>
    <message>
        <source>log_ui_desc_msg_rec_storage_deleted</source>
        <translation type="unfinished">Recording storage was deleted</translation>
    </message>
    <message>
        <source>log_ui_desc_msg_rotation_reach_datelimit</source>
        <translation type="unfinished">Rotation reached its date limit</translation>
    </message>
    <message>
        <source>log_ui_desc_msg_rotation_reach_sizelimit</source>
        <translation type="unfinished">Rotation reached its size limit</translation>
    </message>
    <message>
        <source>log_ui_desc_msg_rotation_reach_spacelimit</source>
        <translation type="unfinished">Rotation reached its space limit</translation>
    </message>
    <message>
        <source>log_ui_desc_msg_server_disable</source>
        <translation type="unfinished">Server was disabled</translation>
    </message>
    <message>
        <source>log_ui_desc_msg_server_edited</source>
        <translation type="unfinished">Server was edited</translation>
    </message>
    <message>
        <source>log_ui_desc_msg_server_enable</source>
        <translation type="unfinished">Server was enabled</translation>
    </message>
    <message>
        <source>log_ui_desc_msg_server_lock</source>
        <translation type="unfinished">Server was locked</translation>
    </message>
    <message>
        <source>log_ui_desc_msg_server_unlock</source>
        <translation type="unfinished">Server was unlocked</translation>
    </message>
    <message>
        <source>log_ui_desc_msg_size_limit_reached_stop_archiving</source>
        <translation type="unfinished">Archiving stopped at its size limit</translation>
    </message>
    <message>
        <source>log_ui_desc_msg_size_limit_reached_stop_cam_rec</source>
        <translation type="unfinished">Camera recording stopped at its size limit</translation>
    </message>
    <message>
        <source>log_ui_desc_msg_sms_setting_change</source>
        <translation type="unfinished">SMS settings were modified</translation>
    </message>
    <message>
        <source>log_ui_desc_msg_snapshot_del_selected</source>
        <translation type="unfinished">Selected snapshots were deleted</translation>
    </message>
    <message>
        <source>log_ui_desc_msg_snapshot_delete</source>
        <translation type="unfinished">Snapshot was deleted</translation>
    </message>
    <message>
        <source>log_ui_desc_msg_snapshot_download</source>
        <translation type="unfinished">Snapshot was downloaded</translation>
    </message>
    <message>
        <source>log_ui_desc_msg_snapshot_edit</source>
        <translation type="unfinished">Snapshot was edited</translation>
    </message>
    <message>
        <source>log_ui_desc_msg_snapshot_edit_append_timestamp</source>
        <translation type="unfinished">Snapshot time stamp setting was modified</translation>
    </message>
    <message>
        <source>log_ui_desc_msg_snapshot_edit_archive</source>
        <translation type="unfinished">Snapshot archive settings were modified</translation>
    </message>
    <message>
        <source>log_ui_desc_msg_snapshot_edit_display_duration</source>
        <translation type="unfinished">Snapshot display duration was modified</translation>
    </message>
    <message>
        <source>log_ui_desc_msg_snapshot_lock</source>
        <translation type="unfinished">Snapshot was locked</translation>
    </message>
    <message>
        <source>log_ui_desc_msg_snapshot_unlock</source>
        <translation type="unfinished">Snapshot was unlocked</translation>
    </message>
    <message>
        <source>log_ui_desc_msg_started</source>
        <translation type="unfinished">Service was started</translation>
    </message>
    <message>
        <source>log_ui_desc_msg_stopped</source>
        <translation type="unfinished">Service was stopped</translation>
    </message>
    <message>
        <source>log_ui_desc_msg_user_added</source>
        <translation type="unfinished">User was added</translation>
    </message>
    <message>
        <source>log_ui_desc_msg_user_default_layout</source>
        <translation type="unfinished">User's default layout was set</translation>
    </message>
    <message>
        <source>log_ui_desc_msg_user_deleted</source>
        <translation type="unfinished">User was deleted</translation>
    </message>
    <message>
        <source>log_ui_desc_msg_user_disabled</source>
        <translation type="unfinished">User was disabled</translation>
    </message>
    <message>
        <source>log_ui_desc_msg_user_enabled</source>
        <translation type="unfinished">User was enabled</translation>
    </message>
    <message>
        <source>log_ui_desc_msg_user_report_exported</source>
        <translation type="unfinished">User report was exported</translation>
    </message>
    <message>
        <source>log_ui_desc_msg_user_setting_changed</source>
        <translation type="unfinished">User settings were modified</translation>
    </message>
    <message>
        <source>log_ui_desc_msg_vd_add_failed</source>
        <translation type="unfinished">Failed to add Viewdeck</translation>
    </message>
    <message>
        <source>log_ui_desc_msg_vd_added</source>
        <translation type="unfinished">Viewdeck was added</translation>
    </message>
    <message>
        <source>log_ui_desc_msg_vd_boot</source>
        <translation type="unfinished">Viewdeck was started</translation>
    </message>
    <message>
        <source>log_ui_desc_msg_vd_deleted</source>
        <translation type="unfinished">Viewdeck was deleted</translation>
    </message>
    <message>
        <source>log_ui_desc_msg_vd_dhcp</source>
        <translation type="unfinished">Viewdeck network was set to DHCP</translation>
    </message>
    <message>
        <source>log_ui_desc_msg_vd_disabled</source>
        <translation type="unfinished">Viewdeck was disabled</translation>
    </message>
    <message>
        <source>log_ui_desc_msg_vd_edit_failed</source>
        <translation type="unfinished">Failed to edit Viewdeck</translation>
    </message>
    <message>
        <source>log_ui_desc_msg_vd_edited</source>
        <translation type="unfinished">Viewdeck was edited</translation>
    </message>
    <message>
        <source>log_ui_desc_msg_vd_enabled</source>
        <translation type="unfinished">Viewdeck was enabled</translation>
    </message>
    <message>
        <source>log_ui_desc_msg_vd_fan_failed</source>
        <translation type="unfinished">Viewdeck fan stopped working</translation>
    </message>
    <message>
        <source>log_ui_desc_msg_vd_locked</source>
        <translation type="unfinished">Viewdeck was locked</translation>
    </message>
    <message>
        <source>log_ui_desc_msg_vd_manual</source>
        <translation type="unfinished">Viewdeck network was set to manual</translation>
    </message>
    <message>
        <source>log_ui_desc_msg_vd_overheat</source>
        <translation type="unfinished">Viewdeck is overheating</translation>
    </message>
    <message>
        <source>log_ui_desc_msg_vd_overheat_shutdown</source>
        <translation type="unfinished">Viewdeck shut down from overheating</translation>
    </message>
    <message>
        <source>log_ui_desc_msg_vd_paired</source>
        <translation type="unfinished">Viewdeck was paired</translation>
    </message>
    <message>
        <source>log_ui_desc_msg_vd_renamed</source>
        <translation type="unfinished">Viewdeck was renamed</translation>
    </message>
    <message>
        <source>log_ui_desc_msg_vd_resumed</source>
        <translation type="unfinished">Viewdeck was resumed</translation>
    </message>
    <message>
        <source>log_ui_desc_msg_vd_shutdown</source>
        <translation type="unfinished">Viewdeck was shut down</translation>
    </message>
    <message>
        <source>log_ui_desc_msg_vd_status</source>
        <translation type="unfinished">Viewdeck status was changed</translation>
    </message>
    <message>
        <source>log_ui_desc_msg_vd_unlocked</source>
        <translation type="unfinished">Viewdeck was unlocked</translation>
    </message>
    <message>
        <source>log_ui_desc_msg_vd_upgraded</source>
        <translation type="unfinished">Viewdeck was upgraded</translation>
    </message>
    <message>
        <source>log_ui_desc_msg_vd_usb_detected</source>
        <translation type="unfinished">USB device was connected to Viewdeck</translation>
    </message>
    <message>
        <source>log_ui_desc_rec_storage_installed</source>
        <translation type="unfinished">Recording storage was installed</translation>
    </message>
    <message>
        <source>log_ui_desc_rec_storage_removed</source>
        <translation type="unfinished">Recording storage was removed</translation>
    </message>
    <message>
        <source>log_ui_desc_share_encrypt_unmount</source>
        <translation type="unfinished">Encrypted shared folder was unmounted</translation>
    </message>
    <message>
        <source>log_ui_desc_share_set_accessible</source>
        <translation type="unfinished">Shared folder was made accessible</translation>
    </message>
    <message>
        <source>log_ui_desc_share_set_inaccessible</source>
        <translation type="unfinished">Shared folder was made inaccessible</translation>
    </message>
    <message>
        <source>log_ui_desc_share_snapshot_create_after</source>
        <translation type="unfinished">Shared folder snapshot was taken afterwards</translation>
    </message>
    <message>
        <source>log_ui_desc_share_snapshot_create_before</source>
        <translation type="unfinished">Shared folder snapshot was taken beforehand</translation>
    </message>
    <message>
        <source>log_ui_desc_share_snapshot_restored</source>
        <translation type="unfinished">Shared folder snapshot was restored</translation>
    </message>
    <message>
        <source>login_enter_otp_desc</source>
        <translation type="unfinished">Enter 6-digit code</translation>
    </message>
    <message>
        <source>login_error_account_locked</source>
        <translation type="unfinished">This account has been locked. Please try again later.</translation>
    </message>
    <message>
        <source>login_error_cantlogin</source>
        <translation type="unfinished">Incorrect username or password.</translation>
    </message>
    <message>
        <source>login_error_expired</source>
        <translation type="unfinished">This account has expired.</translation>
    </message>
    <message>
        <source>login_error_guest</source>
        <translation type="unfinished">The guest account cannot log in.</translation>
    </message>
    <message>
        <source>login_error_interrupt</source>
        <translation type="unfinished">You have signed in on another computer. Please log in again.</translation>
    </message>
    <message>
        <source>login_error_max_tries</source>
        <translation type="unfinished">Too many failed login attempts. Please try again later.</translation>
    </message>
    <message>
        <source>login_error_noprivilege</source>
        <translation type="unfinished">This account has no privilege to use Tarnwatch.</translation>
    </message>
    <message>
        <source>login_error_otp_enforced</source>
        <translation type="unfinished">The administrator has turned on mandatory 2-step verification protection for your account. Please log in to Hollex and set up your 2-step verification first.</translation>
    </message>
    <message>
        <source>login_error_otp_failed</source>
        <translation type="unfinished">Wrong verification code. Please try again.</translation>
    </message>
    <message>
        <source>login_error_passwd</source>
        <translation type="unfinished">Incorrect username or password.</translation>
    </message>
    <message>
        <source>login_error_port_invalid</source>
        <translation type="unfinished">The port number is invalid.</translation>
    </message>
    <message>
        <source>login_error_pwd_expired</source>
        <translation type="unfinished">Your password has expired.</translation>
    </message>
    <message>
        <source>login_error_pwd_expired_change</source>
        <translation type="unfinished">Your password has expired. Please change your password.</translation>
    </message>
    <message>
        <source>login_error_systemfull</source>
        <translation type="unfinished">The system is busy. Please try again later.</translation>
    </message>
    <message>
        <source>login_error_timeout</source>
        <translation type="unfinished">The connection timed out.</translation>
    </message>
    <message>
        <source>login_error_two_managers</source>
        <translation type="unfinished">Another manager has logged in.</translation>
    </message>
    <message>
        <source>login_https_performance_tip</source>
        <translation type="unfinished">HTTPS performance</translation>
    </message>
    <message>
        <source>login_https_setting_conflict</source>
        <translation type="unfinished">HTTPS setting conflict</translation>
    </message>
    <message>
        <source>login_join_account_title</source>
        <translation type="unfinished">Enter login credentials</translation>
    </message>
    <message>
        <source>login_keep_me_logged_in</source>
        <translation type="unfinished">Keep me logged in</translation>
    </message>
    <message>
        <source>login_login_after_reboot</source>
        <translation type="unfinished">Login after reboot</translation>
    </message>
    <message>
        <source>login_mail_service_not_enable</source>
        <translation type="unfinished">The mail service of the server is not enabled.</translation>
    </message>
    <message>
        <source>login_mult_manager_login</source>
        <translation type="unfinished">Multiple manager login</translation>
    </message>
    <message>
        <source>login_no_mail_address</source>
        <translation type="unfinished">This account has no e-mail address.</translation>
    </message>
    <message>
        <source>login_otp_code</source>
        <translation type="unfinished">Verification code</translation>
    </message>
    <message>
        <source>login_otp_lost_phone_desc</source>
        <translation type="unfinished">Lost your phone?</translation>
    </message>
    <message>
        <source>login_otp_mail_success</source>
        <translation type="unfinished">An e-mail with an emergency code has been sent to the address of this account.</translation>
    </message>
    <message>
        <source>login_otp_no_emergency_code</source>
        <translation type="unfinished">This account has no emergency code.</translation>
    </message>
    <message>
        <source>login_otp_wrong_input_format</source>
        <translation type="unfinished">Enter the 6- or 8-digit code of your authenticator.</translation>
    </message>
    <message>
        <source>login_provide_https_option</source>
        <translation type="unfinished">Provide HTTPS option</translation>
    </message>
    <message>
        <source>login_relogin_upon_service_enable</source>
        <translation type="unfinished">Log in again upon service enable</translation>
    </message>
    <message>
        <source>login_remember_password</source>
        <translation type="unfinished">Remember password</translation>
    </message>
    <message>
        <source>login_rememberme</source>
        <translation type="unfinished">Remember me</translation>
    </message>
    <message>
        <source>login_settings</source>
        <translation type="unfinished">Settings</translation>
    </message>
    <message>
        <source>login_stop_trying</source>
        <translation type="unfinished">Stop trying</translation>
    </message>
    <message>
        <source>login_trust_device</source>
        <translation type="unfinished">Trust this device</translation>
    </message>
    <message>
        <source>menu_event_list</source>
        <translation type="unfinished">Event list</translation>
    </message>
    <message>
        <source>menu_event_manager</source>
        <translation type="unfinished">Event manager</translation>
    </message>
    <message>
        <source>menu_menu_advance</source>
        <translation type="unfinished">Advanced</translation>
    </message>
    <message>
        <source>menu_menu_device</source>
        <translation type="unfinished">Device</translation>
    </message>
    <message>
        <source>menu_menu_recording</source>
        <translation type="unfinished">Recording</translation>
    </message>
    <message>
        <source>menu_menu_system</source>
        <translation type="unfinished">System</translation>
    </message>
    <message>
        <source>menu_system_manager</source>
        <translation type="unfinished">System manager</translation>
    </message>
    <message>
        <source>notification_show_all</source>
        <translation type="unfinished">Show all</translation>
    </message>
    <message>
        <source>options_account</source>
        <translation type="unfinished">Account</translation>
    </message>
    <message>
        <source>options_auto_login</source>
        <translation type="unfinished">Auto login</translation>
    </message>
    <message>
        <source>options_auto_logout</source>
        <translation type="unfinished">Auto logout</translation>
    </message>
    <message>
        <source>options_auto_logout_avoid_video_playing</source>
        <translation type="unfinished">Do not log out while video is playing</translation>
    </message>
    <message>
        <source>options_auto_logout_description</source>
        <translation type="unfinished">Log out automatically when the client has not been used for the time set below.</translation>
    </message>
    <message>
        <source>options_auto_logout_enable</source>
        <translation type="unfinished">Enable auto logout</translation>
    </message>
    <message>
        <source>options_auto_logout_idle_duration</source>
        <translation type="unfinished">Idle time before logout</translation>
    </message>
    <message>
        <source>options_auto_logout_msg</source>
        <translation type="unfinished">Connection expired. Please log in again.</translation>
    </message>
    <message>
        <source>options_background_color</source>
        <translation type="unfinished">Background color</translation>
    </message>
    <message>
        <source>options_change_password_desc</source>
        <translation type="unfinished">Change your password</translation>
    </message>
    <message>
        <source>options_color_black</source>
        <translation type="unfinished">Black</translation>
    </message>
    <message>
        <source>options_color_light_gray</source>
        <translation type="unfinished">Light gray</translation>
    </message>
    <message>
        <source>options_customize_color</source>
        <translation type="unfinished">Customize color</translation>
    </message>
    <message>
        <source>options_customize_wallpaper</source>
        <translation type="unfinished">Customize wallpaper</translation>
    </message>
    <message>
        <source>options_default_app</source>
        <translation type="unfinished">Default app</translation>
    </message>
    <message>
        <source>options_disable_logout_confirm</source>
        <translation type="unfinished">Are you sure you want to turn off the automatic logout?</translation>
    </message>
    <message>
        <source>options_display_time_from</source>
        <translation type="unfinished">Show times in the time zone of</translation>
    </message>
    <message>
        <source>options_display_time_from_client_tip</source>
        <translation type="unfinished">Times are shown in the time zone of this computer instead of the server's.</translation>
    </message>
    <message>
        <source>options_enable_auto_login</source>
        <translation type="unfinished">Enable auto login</translation>
    </message>
    <message>
        <source>options_enable_default_app</source>
        <translation type="unfinished">Enable default app</translation>
    </message>
    <message>
        <source>options_enable_resource_monitor</source>
        <translation type="unfinished">Enable resource monitor</translation>
    </message>
    <message>
        <source>options_enable_resource_monitor_from_server</source>
        <translation type="unfinished">Enable resource monitor from server</translation>
    </message>
    <message>
        <source>options_error_files</source>
        <translation type="unfinished">Error occurred on</translation>
    </message>
    <message>
        <source>options_error_format</source>
        <translation type="unfinished">Unsupported format.</translation>
    </message>
    <message>
        <source>options_error_size</source>
        <translation type="unfinished">Error size</translation>
    </message>
    <message>
        <source>options_high_performance</source>
        <translation type="unfinished">High performance</translation>
    </message>
    <message>
        <source>options_high_quality</source>
        <translation type="unfinished">High quality</translation>
    </message>
    <message>
        <source>options_liveview_fullscreen_hint</source>
        <translation type="unfinished">Live view full screen</translation>
    </message>
    <message>
        <source>options_local_display_setting</source>
        <translation type="unfinished">Local display setting</translation>
    </message>
    <message>
        <source>options_login_background_position_center</source>
        <translation type="unfinished">Center</translation>
    </message>
    <message>
        <source>options_login_background_position_fill</source>
        <translation type="unfinished">Fill</translation>
    </message>
    <message>
        <source>options_login_background_position_fit</source>
        <translation type="unfinished">Fit</translation>
    </message>
    <message>
        <source>options_login_background_position_stretch</source>
        <translation type="unfinished">Stretch</translation>
    </message>
    <message>
        <source>options_login_background_position_tile</source>
        <translation type="unfinished">Tile</translation>
    </message>
    <message>
        <source>options_my_favorite</source>
        <translation type="unfinished">My favorite</translation>
    </message>
    <message>
        <source>options_others</source>
        <translation type="unfinished">Others</translation>
    </message>
    <message>
        <source>options_preserve_play_rate</source>
        <translation type="unfinished">Preserve play rate</translation>
    </message>
    <message>
        <source>options_prompt_size</source>
        <translation type="unfinished">Prompt size</translation>
    </message>
    <message>
        <source>options_remember_window_state</source>
        <translation type="unfinished">Remember window state</translation>
    </message>
    <message>
        <source>options_reset_desktop</source>
        <translation type="unfinished">Reset desktop</translation>
    </message>
    <message>
        <source>options_reset_desktop_status</source>
        <translation type="unfinished">Desktop layout</translation>
    </message>
    <message>
        <source>options_reset_desktop_status_warn</source>
        <translation type="unfinished">The desktop shortcuts, the wallpaper and the saved window positions will return to their defaults. Continue?</translation>
    </message>
    <message>
        <source>options_select_image</source>
        <translation type="unfinished">Select image</translation>
    </message>
    <message>
        <source>options_show_time_from_client</source>
        <translation type="unfinished">Show time from client</translation>
    </message>
    <message>
        <source>options_show_time_from_client_tip</source>
        <translation type="unfinished">Show time from client</translation>
    </message>
    <message>
        <source>options_suggest_restart_localdisplay</source>
        <translation type="unfinished">The change takes effect after the local display restarts. Restart it now?</translation>
    </message>
    <message>
        <source>options_sync_sld_auto_login</source>
        <translation type="unfinished">Use the same automatic login on the local display of the server.</translation>
    </message>
    <message>
        <source>options_test_password</source>
        <translation type="unfinished">Test the password</translation>
    </message>
    <message>
        <source>options_text_color</source>
        <translation type="unfinished">Text color</translation>
    </message>
    <message>
        <source>options_time_setting_refresh_confirm</source>
        <translation type="unfinished">The time setting has been changed. Windows will be refreshed to show the new times. Do you want to continue?</translation>
    </message>
    <message>
        <source>options_timeout_field</source>
        <translation type="unfinished">Timeout field</translation>
    </message>
    <message>
        <source>options_video_background_color</source>
        <translation type="unfinished">Video background color</translation>
    </message>
    <message>
        <source>options_video_scaling</source>
        <translation type="unfinished">Video scaling</translation>
    </message>
    <message>
        <source>options_video_settings</source>
        <translation type="unfinished">Video settings</translation>
    </message>
    <message>
        <source>pushservice_note_for_add_contact</source>
        <translation type="unfinished">Note for add contact</translation>
    </message>
    <message>
        <source>recording_action_rule_mode</source>
        <translation type="unfinished">Action Rule</translation>
    </message>
    <message>
        <source>recording_custom_mode</source>
        <translation type="unfinished">Custom mode</translation>
    </message>
    <message>
        <source>recording_digital_input_mode</source>
        <translation type="unfinished">Digital input mode</translation>
    </message>
    <message>
        <source>recording_edge_storage_mode</source>
        <translation type="unfinished">Edge Storage</translation>
    </message>
    <message>
        <source>recording_manual_mode</source>
        <translation type="unfinished">Manual</translation>
    </message>
    <message>
        <source>recording_motion_detection_mode</source>
        <translation type="unfinished">Motion Detection</translation>
    </message>
    <message>
        <source>recording_recording_mode</source>
        <translation type="unfinished">Recording Mode</translation>
    </message>
    <message>
        <source>roi_area_name</source>
        <translation type="unfinished">Area name</translation>
    </message>
    <message>
        <source>roi_note_for_secect_multi_area</source>
        <translation type="unfinished">Note for select multi area</translation>
    </message>
    <message>
        <source>rtsp_audio_port</source>
        <translation type="unfinished">Audio port</translation>
    </message>
    <message>
        <source>rtsp_enable_liveview_multicast</source>
        <translation type="unfinished">Enable live view multicast</translation>
    </message>
    <message>
        <source>rtsp_enable_mobile_multicast</source>
        <translation type="unfinished">Enable mobile multicast</translation>
    </message>
    <message>
        <source>rtsp_enable_mobile_multicast_info</source>
        <translation type="unfinished">Enable mobile multicast information</translation>
    </message>
    <message>
        <source>rtsp_enable_multicast</source>
        <translation type="unfinished">Enable multicast</translation>
    </message>
    <message>
        <source>rtsp_get_stream_path</source>
        <translation type="unfinished">Share stream path</translation>
    </message>
    <message>
        <source>rtsp_group_address</source>
        <translation type="unfinished">Group address</translation>
    </message>
    <message>
        <source>rtsp_liveview_settings</source>
        <translation type="unfinished">Live view settings</translation>
    </message>
    <message>
        <source>rtsp_multicast</source>
        <translation type="unfinished">Multicast</translation>
    </message>
    <message>
        <source>rtsp_multicast_audio_port</source>
        <translation type="unfinished">Multicast audio port</translation>
    </message>
    <message>
        <source>rtsp_multicast_group_address</source>
        <translation type="unfinished">Multicast group address</translation>
    </message>
    <message>
        <source>rtsp_multicast_group_address_info</source>
        <translation type="unfinished">The value is valid within the range between 224.0.1.0 and 239.255.255.255.&lt;br&gt;Note: Any two cameras cannot have the same group address and audio/video port.</translation>
    </message>
    <message>
        <source>rtsp_multicast_setting</source>
        <translation type="unfinished">Multicast Settings</translation>
    </message>
    <message>
        <source>rtsp_multicast_video_port</source>
        <translation type="unfinished">Multicast video port</translation>
    </message>
    <message>
        <source>rtsp_multicast_video_port_info</source>
        <translation type="unfinished">Multicast video port information</translation>
    </message>
    <message>
        <source>rtsp_path_timeout_one_hour</source>
        <translation type="unfinished">1 hour</translation>
    </message>
    <message>
        <source>rtsp_path_valid_time</source>
        <translation type="unfinished">Duration of validity</translation>
    </message>
    <message>
        <source>rtsp_rtsp_over_http_path</source>
        <translation type="unfinished">RTSP over HTTP path</translation>
    </message>
    <message>
        <source>rtsp_rtsp_path</source>
        <translation type="unfinished">RTSP path</translation>
    </message>
    <message>
        <source>rtsp_stm_share_path</source>
        <translation type="unfinished">Stream Sharing Path</translation>
    </message>
    <message>
        <source>rtsp_stream_path</source>
        <translation type="unfinished">Stream Path</translation>
    </message>
    <message>
        <source>rtsp_valid_time_tip</source>
        <translation type="unfinished">When your stream sharing path expires, the already connected streams will not be terminated by the system. However, you will need to get a new path to create a new connection after disconnection.</translation>
    </message>
    <message>
        <source>rtsp_video_port</source>
        <translation type="unfinished">Video port</translation>
    </message>
    <message>
        <source>share_folder_add_share_folder</source>
        <translation type="unfinished">Add share folder</translation>
    </message>
    <message>
        <source>share_folder_bad_remote_folder</source>
        <translation type="unfinished">Invalid folder path. Hover your mouse over @DQ@i@DQ@ to see an example.</translation>
    </message>
    <message>
        <source>share_folder_conn_err_cifs</source>
        <translation type="unfinished">Connection error CIFS</translation>
    </message>
    <message>
        <source>share_folder_conn_err_nfs</source>
        <translation type="unfinished">Connection error NFS</translation>
    </message>
    <message>
        <source>share_folder_conn_err_umount</source>
        <translation type="unfinished">Connection error unmount</translation>
    </message>
    <message>
        <source>share_folder_conn_rv_fail</source>
        <translation type="unfinished">Failed to connect to the remote folder. Please make sure the remote server is accessible via CIFS protocol.</translation>
    </message>
    <message>
        <source>share_folder_create_folder</source>
        <translation type="unfinished">Create folder</translation>
    </message>
    <message>
        <source>share_folder_del_hollex_local_share</source>
        <translation type="unfinished">Delete Hollex local share</translation>
    </message>
    <message>
        <source>share_folder_del_share_check_confirm</source>
        <translation type="unfinished">I understand that the data in the shared folder will be deleted.</translation>
    </message>
    <message>
        <source>share_folder_del_share_confirm</source>
        <translation type="unfinished">Are you sure you want to delete the selected shared folder(s)?</translation>
    </message>
    <message>
        <source>share_folder_del_share_confirm_note</source>
        <translation type="unfinished">All data in the shared folder will be deleted and cannot be restored.</translation>
    </message>
    <message>
        <source>share_folder_disconnect_fail</source>
        <translation type="unfinished">Failed to unmount the remote folder. Please check if it is occupied by other users.</translation>
    </message>
    <message>
        <source>share_folder_edit_hard_check_fail</source>
        <translation type="unfinished">Edit hard check fail</translation>
    </message>
    <message>
        <source>share_folder_edit_soft_check_fail</source>
        <translation type="unfinished">Edit soft check fail</translation>
    </message>
    <message>
        <source>share_folder_enc_mount_point_not_empty</source>
        <translation type="unfinished">Encrypted mount point not empty</translation>
    </message>
    <message>
        <source>share_folder_encryption_password_invalid</source>
        <translation type="unfinished">Encryption password invalid</translation>
    </message>
    <message>
        <source>share_folder_enter_folder_name</source>
        <translation type="unfinished">Enter folder name</translation>
    </message>
    <message>
        <source>share_folder_err_skeinhold</source>
        <translation type="unfinished">Failed to mount the remote folder: Skeinhold reported an error.</translation>
    </message>
    <message>
        <source>share_folder_err_no_such_device</source>
        <translation type="unfinished">Failed to find the remote folder. Please check the name of the remote server and the remote folder and try again.</translation>
    </message>
    <message>
        <source>share_folder_err_permission_denied</source>
        <translation type="unfinished">Failed to access the remote folder with the provided user credentials. Please check the account name and password and try again.</translation>
    </message>
    <message>
        <source>share_folder_err_user_home</source>
        <translation type="unfinished">Please select a subfolder within users' home folder as the mounting destination.</translation>
    </message>
    <message>
        <source>share_folder_error_empty_name</source>
        <translation type="unfinished">Please enter a name.</translation>
    </message>
    <message>
        <source>share_folder_error_file_exist</source>
        <translation type="unfinished">A file or folder of this name already exists.</translation>
    </message>
    <message>
        <source>share_folder_error_folder_busy</source>
        <translation type="unfinished">Failed to make changes to the folder because it is mounted as a remote folder or virtual drive. Unmount the remote folder or virtual drive and then try again.</translation>
    </message>
    <message>
        <source>share_folder_error_key_file</source>
        <translation type="unfinished">Error key file</translation>
    </message>
    <message>
        <source>share_folder_error_long_path</source>
        <translation type="unfinished">The name is too long.</translation>
    </message>
    <message>
        <source>share_folder_error_mp_encshare</source>
        <translation type="unfinished">You are not allowed to mount a remote folder or virtual drive within an encrypted shared folder.</translation>
    </message>
    <message>
        <source>share_folder_error_mp_external</source>
        <translation type="unfinished">You are not allowed to mount a remote folder or virtual drive on an external disk.</translation>
    </message>
    <message>
        <source>share_folder_error_mp_mp</source>
        <translation type="unfinished">You are not allowed to mount a remote folder or virtual drive within another remote folder or virtual drive.</translation>
    </message>
    <message>
        <source>share_folder_error_mp_share</source>
        <translation type="unfinished">You cannot mount a remote folder or virtual drive on a shared folder. Mount it on a subfolder instead.</translation>
    </message>
    <message>
        <source>share_folder_error_privilege_not_enough</source>
        <translation type="unfinished">You do not have permission to do this in this folder.</translation>
    </message>
    <message>
        <source>share_folder_error_reserved_name</source>
        <translation type="unfinished">This name is reserved. Please choose another name.</translation>
    </message>
    <message>
        <source>share_folder_error_save_property</source>
        <translation type="unfinished">Failed to save properties.</translation>
    </message>
    <message>
        <source>share_folder_error_volume_not_available</source>
        <translation type="unfinished">Error volume not available</translation>
    </message>
    <message>
        <source>share_folder_example</source>
        <translation type="unfinished">Example</translation>
    </message>
    <message>
        <source>share_folder_fs_protocol</source>
        <translation type="unfinished">File system protocol</translation>
    </message>
    <message>
        <source>share_folder_get_lock_failed</source>
        <translation type="unfinished">This shared folder is locked by another process. Please try again later.</translation>
    </message>
    <message>
        <source>share_folder_hint_select_no_cow_folder</source>
        <translation type="unfinished">Hint select no cow folder</translation>
    </message>
    <message>
        <source>share_folder_invalid_local_host</source>
        <translation type="unfinished">You can only enter the IP or server name from another server.</translation>
    </message>
    <message>
        <source>share_folder_keep_hollex_local_share</source>
        <translation type="unfinished">Keep Hollex local share</translation>
    </message>
    <message>
        <source>share_folder_keep_hollex_remote_share</source>
        <translation type="unfinished">Keep Hollex remote share</translation>
    </message>
    <message>
        <source>share_folder_limit_rec_storage</source>
        <translation type="unfinished">Limit recording storage</translation>
    </message>
    <message>
        <source>share_folder_local_folder</source>
        <translation type="unfinished">Local folder</translation>
    </message>
    <message>
        <source>share_folder_migrating</source>
        <translation type="unfinished">Migrating</translation>
    </message>
    <message>
        <source>share_folder_mount_on_boot</source>
        <translation type="unfinished">Mount on boot</translation>
    </message>
    <message>
        <source>share_folder_mount_point_not_empty</source>
        <translation type="unfinished">The destination should be an empty folder.</translation>
    </message>
    <message>
        <source>share_folder_mount_remote_fail_reach_limit</source>
        <translation type="unfinished">The number of your remote folders has reached the maximum limit. Please unmount some remote folders and try again.</translation>
    </message>
    <message>
        <source>share_folder_mount_remote_folder</source>
        <translation type="unfinished">Mount remote folder</translation>
    </message>
    <message>
        <source>share_folder_mount_remote_recording_storage</source>
        <translation type="unfinished">Mount remote recording storage</translation>
    </message>
    <message>
        <source>share_folder_no_avaliable_folder</source>
        <translation type="unfinished">No available folders</translation>
    </message>
    <message>
        <source>share_folder_no_avaliable_folder_and_guide</source>
        <translation type="unfinished">No available folder and guide</translation>
    </message>
    <message>
        <source>share_folder_no_such_share</source>
        <translation type="unfinished">No such share</translation>
    </message>
    <message>
        <source>share_folder_not_support</source>
        <translation type="unfinished">This action is not supported.</translation>
    </message>
    <message>
        <source>share_folder_plz_select_no_cow_folder</source>
        <translation type="unfinished">Please select no cow folder</translation>
    </message>
    <message>
        <source>share_folder_reconnect</source>
        <translation type="unfinished">Reconnect</translation>
    </message>
    <message>
        <source>share_folder_remote_folder</source>
        <translation type="unfinished">Remote folder</translation>
    </message>
    <message>
        <source>share_folder_select_existing_folder</source>
        <translation type="unfinished">Select existing folder</translation>
    </message>
    <message>
        <source>share_folder_select_folder</source>
        <translation type="unfinished">Select folder</translation>
    </message>
    <message>
        <source>share_folder_select_mounted_remote_folder</source>
        <translation type="unfinished">Select mounted remote folder</translation>
    </message>
    <message>
        <source>share_folder_share_already_exist</source>
        <translation type="unfinished">A shared folder with the same name already exists. Please enter another name.</translation>
    </message>
    <message>
        <source>share_folder_share_encryption</source>
        <translation type="unfinished">Share encryption</translation>
    </message>
    <message>
        <source>share_folder_share_encryption_decrypt</source>
        <translation type="unfinished">Decrypt</translation>
    </message>
    <message>
        <source>share_folder_share_encryption_enable</source>
        <translation type="unfinished">Enable</translation>
    </message>
    <message>
        <source>share_folder_share_encryption_encrypt</source>
        <translation type="unfinished">Encrypt</translation>
    </message>
    <message>
        <source>share_folder_share_encryption_encrypt_confirm</source>
        <translation type="unfinished">Are you sure you want to encrypt this shared folder?</translation>
    </message>
    <message>
        <source>share_folder_share_encryption_exportkey</source>
        <translation type="unfinished">Export key</translation>
    </message>
    <message>
        <source>share_folder_share_encryption_importfrom</source>
        <translation type="unfinished">Import from</translation>
    </message>
    <message>
        <source>share_folder_share_encryption_key</source>
        <translation type="unfinished">Key</translation>
    </message>
    <message>
        <source>share_folder_share_encryption_key_confirm</source>
        <translation type="unfinished">Confirm encryption key</translation>
    </message>
    <message>
        <source>share_folder_share_encryption_keyinput</source>
        <translation type="unfinished">Key input</translation>
    </message>
    <message>
        <source>share_folder_share_folder_name</source>
        <translation type="unfinished">Share folder name</translation>
    </message>
    <message>
        <source>share_folder_share_folder_volume</source>
        <translation type="unfinished">Share folder volume</translation>
    </message>
    <message>
        <source>share_folder_share_forbidden</source>
        <translation type="unfinished">This shared folder is currently unavailable. Please check the folder status and try again.</translation>
    </message>
    <message>
        <source>share_folder_share_hide</source>
        <translation type="unfinished">Share hide</translation>
    </message>
    <message>
        <source>share_folder_share_integrity_protection_enable</source>
        <translation type="unfinished">Share integrity protection enable</translation>
    </message>
    <message>
        <source>share_folder_tip_enable_cow</source>
        <translation type="unfinished">Enable cow</translation>
    </message>
    <message>
        <source>share_folder_tip_enable_encrypt</source>
        <translation type="unfinished">Enable encrypt</translation>
    </message>
    <message>
        <source>share_folder_totalsize</source>
        <translation type="unfinished">Total size</translation>
    </message>
    <message>
        <source>share_folder_umount_fail</source>
        <translation type="unfinished">Failed to unmount the virtual drive. Please check if it is occupied by other users.</translation>
    </message>
    <message>
        <source>share_folder_unmount_hollex_remote_share</source>
        <translation type="unfinished">Unmount Hollex remote share</translation>
    </message>
    <message>
        <source>share_folder_unmounted</source>
        <translation type="unfinished">Unmounted</translation>
    </message>
    <message>
        <source>share_folder_volume_filesystem</source>
        <translation type="unfinished">Volume file system</translation>
    </message>
    <message>
        <source>share_folder_volume_free_size</source>
        <translation type="unfinished">Volume free size</translation>
    </message>
    <message>
        <source>share_folder_wizard_install_default_folder_title</source>
        <translation type="unfinished">Default folder</translation>
    </message>
    <message>
        <source>share_folder_wizard_install_folder_cow_tip</source>
        <translation type="unfinished">Folder cow</translation>
    </message>
    <message>
        <source>share_folder_wizard_install_notice</source>
        <translation type="unfinished">Notice</translation>
    </message>
    <message>
        <source>share_folder_wizard_install_perf_tip</source>
        <translation type="unfinished">Performance</translation>
    </message>
    <message>
        <source>share_folder_wizard_install_title</source>
        <translation type="unfinished">Title</translation>
    </message>
    <message>
        <source>smartsearch_advanced</source>
        <translation type="unfinished">Advanced</translation>
    </message>
    <message>
        <source>smartsearch_alarm_time</source>
        <translation type="unfinished">Alarm time</translation>
    </message>
    <message>
        <source>smartsearch_alert_no_video</source>
        <translation type="unfinished">No videos in the specified time period.</translation>
    </message>
    <message>
        <source>smartsearch_alert_search_finish</source>
        <translation type="unfinished">Smart Search has finished.</translation>
    </message>
    <message>
        <source>smartsearch_alert_set_object</source>
        <translation type="unfinished">Set object</translation>
    </message>
    <message>
        <source>smartsearch_alert_set_zone</source>
        <translation type="unfinished">Please drag on the grid to set detection zone(s).</translation>
    </message>
    <message>
        <source>smartsearch_all</source>
        <translation type="unfinished">All</translation>
    </message>
    <message>
        <source>smartsearch_attributes</source>
        <translation type="unfinished">Attributes</translation>
    </message>
    <message>
        <source>smartsearch_available_time</source>
        <translation type="unfinished">Assigned Time Slot</translation>
    </message>
    <message>
        <source>smartsearch_clear</source>
        <translation type="unfinished">Clear</translation>
    </message>
    <message>
        <source>smartsearch_clear_all</source>
        <translation type="unfinished">Clear all</translation>
    </message>
    <message>
        <source>smartsearch_confirm_search_next_day</source>
        <translation type="unfinished">The end of the day has been reached. Do you want to search the next day?</translation>
    </message>
    <message>
        <source>smartsearch_continue_search</source>
        <translation type="unfinished">Continue search</translation>
    </message>
    <message>
        <source>smartsearch_control_title</source>
        <translation type="unfinished">Control</translation>
    </message>
    <message>
        <source>smartsearch_description</source>
        <translation type="unfinished">Description</translation>
    </message>
    <message>
        <source>smartsearch_display_tracking_lines</source>
        <translation type="unfinished">Display tracking lines</translation>
    </message>
    <message>
        <source>smartsearch_dwell_time</source>
        <translation type="unfinished">Dwell time</translation>
    </message>
    <message>
        <source>smartsearch_edit_detection_zone</source>
        <translation type="unfinished">Detection Zone</translation>
    </message>
    <message>
        <source>smartsearch_edit_object_size</source>
        <translation type="unfinished">Edit object size</translation>
    </message>
    <message>
        <source>smartsearch_go_next_hour</source>
        <translation type="unfinished">Skip forward 1 hour</translation>
    </message>
    <message>
        <source>smartsearch_go_prev_hour</source>
        <translation type="unfinished">Skip backward 1 hour</translation>
    </message>
    <message>
        <source>smartsearch_high_sensitivity</source>
        <translation type="unfinished">High sensitivity</translation>
    </message>
    <message>
        <source>smartsearch_in</source>
        <translation type="unfinished">In</translation>
    </message>
    <message>
        <source>smartsearch_include</source>
        <translation type="unfinished">Include</translation>
    </message>
    <message>
        <source>smartsearch_interval</source>
        <translation type="unfinished">Interval</translation>
    </message>
    <message>
        <source>smartsearch_interval_all</source>
        <translation type="unfinished">All Frames</translation>
    </message>
    <message>
        <source>smartsearch_invalid_search_end_time</source>
        <translation type="unfinished">Search start time must be earlier than end time. Do you want to go to the setup page now?</translation>
    </message>
    <message>
        <source>smartsearch_low_sensitivity</source>
        <translation type="unfinished">Low sensitivity</translation>
    </message>
    <message>
        <source>smartsearch_medium_sensitivity</source>
        <translation type="unfinished">Medium sensitivity</translation>
    </message>
    <message>
        <source>smartsearch_mount_cannot_lock</source>
        <translation type="unfinished">Mounted recordings cannot be locked/unlocked.</translation>
    </message>
    <message>
        <source>smartsearch_no_camera_available</source>
        <translation type="unfinished">No camera available.</translation>
    </message>
    <message>
        <source>smartsearch_no_item_list</source>
        <translation type="unfinished">No matched item</translation>
    </message>
    <message>
        <source>smartsearch_out</source>
        <translation type="unfinished">Out</translation>
    </message>
    <message>
        <source>smartsearch_result_list_title</source>
        <translation type="unfinished">Result List</translation>
    </message>
    <message>
        <source>smartsearch_search_area</source>
        <translation type="unfinished">Area</translation>
    </message>
    <message>
        <source>smartsearch_search_done</source>
        <translation type="unfinished">Done</translation>
    </message>
    <message>
        <source>smartsearch_search_end_time</source>
        <translation type="unfinished">Specify the end time for search</translation>
    </message>
    <message>
        <source>smartsearch_search_result</source>
        <translation type="unfinished">Result</translation>
    </message>
    <message>
        <source>smartsearch_search_type</source>
        <translation type="unfinished">Type</translation>
    </message>
    <message>
        <source>smartsearch_search_type_focus_lost</source>
        <translation type="unfinished">Focus Lost</translation>
    </message>
    <message>
        <source>smartsearch_search_type_foreign_object</source>
        <translation type="unfinished">Foreign Object</translation>
    </message>
    <message>
        <source>smartsearch_search_type_loitering_detection</source>
        <translation type="unfinished">No-Idle Zone</translation>
    </message>
    <message>
        <source>smartsearch_search_type_missing_object</source>
        <translation type="unfinished">Missing Object</translation>
    </message>
    <message>
        <source>smartsearch_search_type_motion</source>
        <translation type="unfinished">Motion Detection</translation>
    </message>
    <message>
        <source>smartsearch_search_type_object_counting</source>
        <translation type="unfinished">Object counting</translation>
    </message>
    <message>
        <source>smartsearch_search_type_occlusion</source>
        <translation type="unfinished">Camera Occlusion</translation>
    </message>
    <message>
        <source>smartsearch_search_type_virtual_fence</source>
        <translation type="unfinished">Virtual fence</translation>
    </message>
    <message>
        <source>smartsearch_sec_dwell_time</source>
        <translation type="unfinished">{0} second(s) of dwell time</translation>
    </message>
    <message>
        <source>smartsearch_select_all</source>
        <translation type="unfinished">Select all</translation>
    </message>
    <message>
        <source>smartsearch_sensitivity</source>
        <translation type="unfinished">Sensitivity</translation>
    </message>
    <message>
        <source>smartsearch_sensitivity_high</source>
        <translation type="unfinished">Sensitivity high</translation>
    </message>
    <message>
        <source>smartsearch_sensitivity_low</source>
        <translation type="unfinished">Sensitivity low</translation>
    </message>
    <message>
        <source>smartsearch_sensitivity_medium</source>
        <translation type="unfinished">Sensitivity medium</translation>
    </message>
    <message>
        <source>smartsearch_show_on_screen</source>
        <translation type="unfinished">Show on screen</translation>
    </message>
    <message>
        <source>smartsearch_specify_attributes</source>
        <translation type="unfinished">Specify recording mode(s)</translation>
    </message>
    <message>
        <source>smartsearch_specify_interval</source>
        <translation type="unfinished">Specify search interval</translation>
    </message>
    <message>
        <source>smartsearch_start_search</source>
        <translation type="unfinished">Search</translation>
    </message>
    <message>
        <source>smartsearch_stop_search</source>
        <translation type="unfinished">Pause</translation>
    </message>
    <message>
        <source>smartsearch_sub_image_size</source>
        <translation type="unfinished">Sub image size</translation>
    </message>
    <message>
        <source>smartsearch_sub_object_size</source>
        <translation type="unfinished">{0}x object size</translation>
    </message>
    <message>
        <source>smartsearch_wrong_direction</source>
        <translation type="unfinished">Wrong direction</translation>
    </message>
    <message>
        <source>snapshot_add_timestamp</source>
        <translation type="unfinished">Add timestamp</translation>
    </message>
    <message>
        <source>snapshot_always_show</source>
        <translation type="unfinished">Always show</translation>
    </message>
    <message>
        <source>snapshot_append_timestamp</source>
        <translation type="unfinished">Add timestamp when downloading snapshots</translation>
    </message>
    <message>
        <source>snapshot_archive</source>
        <translation type="unfinished">Snapshot Archive</translation>
    </message>
    <message>
        <source>snapshot_blur</source>
        <translation type="unfinished">Blur</translation>
    </message>
    <message>
        <source>snapshot_del_all_confirm_msg</source>
        <translation type="unfinished">All snapshots from all cameras will be deleted. Are you sure you want to continue?</translation>
    </message>
    <message>
        <source>snapshot_del_all_warning</source>
        <translation type="unfinished">All filtered snapshots ({0} in total) will be deleted. Are you sure you want to continue?</translation>
    </message>
    <message>
        <source>snapshot_del_warning</source>
        <translation type="unfinished">The snapshot will be deleted. Do you want to continue?</translation>
    </message>
    <message>
        <source>snapshot_display_duration_setting</source>
        <translation type="unfinished">Display duration setting</translation>
    </message>
    <message>
        <source>snapshot_display_duration_tip</source>
        <translation type="unfinished">Display duration</translation>
    </message>
    <message>
        <source>snapshot_editor_cnt_limit</source>
        <translation type="unfinished">Editor count limit</translation>
    </message>
    <message>
        <source>snapshot_filesize_limit</source>
        <translation type="unfinished">Limit the snapshot folder size up to</translation>
    </message>
    <message>
        <source>snapshot_last_duration</source>
        <translation type="unfinished">Last duration</translation>
    </message>
    <message>
        <source>snapshot_last_seconds</source>
        <translation type="unfinished">Last seconds</translation>
    </message>
    <message>
        <source>snapshot_lock_warning</source>
        <translation type="unfinished">Locked snapshots cannot be deleted.</translation>
    </message>
    <message>
        <source>snapshot_mask</source>
        <translation type="unfinished">Mask</translation>
    </message>
    <message>
        <source>snapshot_modified</source>
        <translation type="unfinished">Modified</translation>
    </message>
    <message>
        <source>snapshot_naming_rule</source>
        <translation type="unfinished">Name downloaded snapshots according to</translation>
    </message>
    <message>
        <source>snapshot_no_snapshot_tip</source>
        <translation type="unfinished">No snapshots.</translation>
    </message>
    <message>
        <source>snapshot_not_support_tip</source>
        <translation type="unfinished">Not support</translation>
    </message>
    <message>
        <source>snapshot_recording_storage</source>
        <translation type="unfinished">Snapshot storage</translation>
    </message>
    <message>
        <source>snapshot_rotate_left</source>
        <translation type="unfinished">Rotate left</translation>
    </message>
    <message>
        <source>snapshot_rotate_right</source>
        <translation type="unfinished">Rotate right</translation>
    </message>
    <message>
        <source>snapshot_save</source>
        <translation type="unfinished">Save</translation>
    </message>
    <message>
        <source>snapshot_save_as</source>
        <translation type="unfinished">Save As</translation>
    </message>
    <message>
        <source>snapshot_save_modify_tip</source>
        <translation type="unfinished">Save modify</translation>
    </message>
    <message>
        <source>snapshot_save_new_tip</source>
        <translation type="unfinished">Save new</translation>
    </message>
    <message>
        <source>snapshot_save_tip</source>
        <translation type="unfinished">Save</translation>
    </message>
    <message>
        <source>snapshot_share_location</source>
        <translation type="unfinished">Snapshots are located in {0}</translation>
    </message>
    <message>
        <source>snapshot_snapshot_editor</source>
        <translation type="unfinished">Snapshot editor</translation>
    </message>
    <message>
        <source>snapshot_snapshot_sort_rule</source>
        <translation type="unfinished">Sort snapshot according to</translation>
    </message>
    <message>
        <source>snapshot_snapshot_time</source>
        <translation type="unfinished">Snapshot taken time</translation>
    </message>
    <message>
        <source>snapshot_snapshot_viewer</source>
        <translation type="unfinished">Snapshot viewer</translation>
    </message>
    <message>
        <source>snapshot_storage_unavailable</source>
        <translation type="unfinished">The snapshot storage is not available.</translation>
    </message>
    <message>
        <source>snapshot_video_time</source>
        <translation type="unfinished">Video recorded time</translation>
    </message>
    <message>
        <source>tq_centralized_access_block</source>
        <translation type="unfinished">Access Block</translation>
    </message>
    <message>
        <source>tq_centralized_access_from_rec</source>
        <translation type="unfinished">Access from recording</translation>
    </message>
    <message>
        <source>tq_centralized_add_batch</source>
        <translation type="unfinished">Batch Add Server Wizard</translation>
    </message>
    <message>
        <source>tq_centralized_add_server</source>
        <translation type="unfinished">Add Server</translation>
    </message>
    <message>
        <source>tq_centralized_add_server_wizard</source>
        <translation type="unfinished">Add Server Wizard</translation>
    </message>
    <message>
        <source>tq_centralized_added_camera</source>
        <translation type="unfinished">Cameras</translation>
    </message>
    <message>
        <source>tq_centralized_admin_password</source>
        <translation type="unfinished">Admin password</translation>
    </message>
    <message>
        <source>tq_centralized_advanced_setting</source>
        <translation type="unfinished">Advanced setting</translation>
    </message>
    <message>
        <source>tq_centralized_all_servers</source>
        <translation type="unfinished">All Servers</translation>
    </message>
    <message>
        <source>tq_centralized_apply_naming_rule</source>
        <translation type="unfinished">Apply naming rule</translation>
    </message>
    <message>
        <source>tq_centralized_auto</source>
        <translation type="unfinished">Auto</translation>
    </message>
    <message>
        <source>tq_centralized_batch_add_server</source>
        <translation type="unfinished">Batch add server</translation>
    </message>
    <message>
        <source>tq_centralized_batch_edit_wizard_tle</source>
        <translation type="unfinished">Batch edit wizard title</translation>
    </message>
    <message>
        <source>tq_centralized_cam_to_migrate</source>
        <translation type="unfinished">Cameras to Migrate</translation>
    </message>
    <message>
        <source>tq_centralized_cannot_edit_cuz_duplicated</source>
        <translation type="unfinished">You cannot enter the IP address and port of another server. Please check and try again.</translation>
    </message>
    <message>
        <source>tq_centralized_clear_pairing_status</source>
        <translation type="unfinished">Clear Pairing Status</translation>
    </message>
    <message>
        <source>tq_centralized_clear_pairing_status_comfirm</source>
        <translation type="unfinished">Are you sure you want to clear the pairing status?</translation>
    </message>
    <message>
        <source>tq_centralized_click_disable_rec_server_msg</source>
        <translation type="unfinished">CMS service is disabled on this server. Please click @LTS@b@GTS@Enable@LTS@/b@GTS@ to activate its CMS service.</translation>
    </message>
    <message>
        <source>tq_centralized_client_cms_key_name</source>
        <translation type="unfinished">Client CMS key name</translation>
    </message>
    <message>
        <source>tq_centralized_cms_change_reload</source>
        <translation type="unfinished">CMS change reload</translation>
    </message>
    <message>
        <source>tq_centralized_cms_closed_reload</source>
        <translation type="unfinished">Centralized Management System (CMS) service has been disabled by another administrator. The page will be refreshed.</translation>
    </message>
    <message>
        <source>tq_centralized_cms_mode</source>
        <translation type="unfinished">CMS Mode</translation>
    </message>
    <message>
        <source>tq_centralized_cms_setting</source>
        <translation type="unfinished">CMS setting</translation>
    </message>
    <message>
        <source>tq_centralized_conn_failed_wrong_host</source>
        <translation type="unfinished">Connection failed. Please select the original host server.</translation>
    </message>
    <message>
        <source>tq_centralized_create_rec_server</source>
        <translation type="unfinished">Create recording server</translation>
    </message>
    <message>
        <source>tq_centralized_custom_name</source>
        <translation type="unfinished">Custom name</translation>
    </message>
    <message>
        <source>tq_centralized_default_hb_name</source>
        <translation type="unfinished">Default Hollebox name</translation>
    </message>
    <message>
        <source>tq_centralized_description</source>
        <translation type="unfinished">Description</translation>
    </message>
    <message>
        <source>tq_centralized_diff_server_mode_error</source>
        <translation type="unfinished">The server mode was changed from the original one. Please check and try again.</translation>
    </message>
    <message>
        <source>tq_centralized_disable</source>
        <translation type="unfinished">Disable</translation>
    </message>
    <message>
        <source>tq_centralized_hollex_version</source>
        <translation type="unfinished">Hollex Version</translation>
    </message>
    <message>
        <source>tq_centralized_dup_server</source>
        <translation type="unfinished">This server already exists and cannot be added.</translation>
    </message>
    <message>
        <source>tq_centralized_duplicate_server_name</source>
        <translation type="unfinished">Server name cannot be repeated. Please specify a different name and try again.</translation>
    </message>
    <message>
        <source>tq_centralized_edit_rec_server</source>
        <translation type="unfinished">Edit recording server</translation>
    </message>
    <message>
        <source>tq_centralized_edit_slave_hb</source>
        <translation type="unfinished">Edit Server</translation>
    </message>
    <message>
        <source>tq_centralized_enable</source>
        <translation type="unfinished">Enable</translation>
    </message>
    <message>
        <source>tq_centralized_enable_cms_client_wizard</source>
        <translation type="unfinished">Enable CMS client wizard</translation>
    </message>
    <message>
        <source>tq_centralized_enable_cms_service</source>
        <translation type="unfinished">Enable CMS service</translation>
    </message>
    <message>
        <source>tq_centralized_enable_dup_server_alert_msg</source>
        <translation type="unfinished">Enable duplicate server</translation>
    </message>
    <message>
        <source>tq_centralized_enable_samba_warning</source>
        <translation type="unfinished">Windows File Service will be enabled after switching to recording server. Do you want to continue?</translation>
    </message>
    <message>
        <source>tq_centralized_enable_samba_warning_when_search</source>
        <translation type="unfinished">Please enable the Windows file service (SMB) to search for recording servers.</translation>
    </message>
    <message>
        <source>tq_centralized_enable_video_relay</source>
        <translation type="unfinished">Enable video relay</translation>
    </message>
    <message>
        <source>tq_centralized_error_rekey</source>
        <translation type="unfinished">Error rekey</translation>
    </message>
    <message>
        <source>tq_centralized_failover_server_info_title</source>
        <translation type="unfinished">Failover server information</translation>
    </message>
    <message>
        <source>tq_centralized_failover_server_mode</source>
        <translation type="unfinished">Failover server mode</translation>
    </message>
    <message>
        <source>tq_centralized_failover_standby</source>
        <translation type="unfinished">Standby</translation>
    </message>
    <message>
        <source>tq_centralized_failovered</source>
        <translation type="unfinished">Failed over</translation>
    </message>
    <message>
        <source>tq_centralized_failovered_header</source>
        <translation type="unfinished">Failed Over</translation>
    </message>
    <message>
        <source>tq_centralized_from_server</source>
        <translation type="unfinished">Server</translation>
    </message>
    <message>
        <source>tq_centralized_host_disabled_on_nanobox_msg</source>
        <translation type="unfinished">Host disabled on nanobox</translation>
    </message>
    <message>
        <source>tq_centralized_host_server_mode</source>
        <translation type="unfinished">Host server mode</translation>
    </message>
    <message>
        <source>tq_centralized_label_none</source>
        <translation type="unfinished">Label none</translation>
    </message>
    <message>
        <source>tq_centralized_label_server</source>
        <translation type="unfinished">Server</translation>
    </message>
    <message>
        <source>tq_centralized_lock_hint</source>
        <translation type="unfinished">Lock</translation>
    </message>
    <message>
        <source>tq_centralized_lock_rec_server</source>
        <translation type="unfinished">Lock me (Recommended)</translation>
    </message>
    <message>
        <source>tq_centralized_lock_recserver</source>
        <translation type="unfinished">Prevent other CMS hosts from pairing with this recording server</translation>
    </message>
    <message>
        <source>tq_centralized_lock_setting</source>
        <translation type="unfinished">Lock Setting</translation>
    </message>
    <message>
        <source>tq_centralized_lock_status</source>
        <translation type="unfinished">Lock status</translation>
    </message>
    <message>
        <source>tq_centralized_login_hb_describe</source>
        <translation type="unfinished">Login Hollebox</translation>
    </message>
    <message>
        <source>tq_centralized_login_hb_name</source>
        <translation type="unfinished">Enable CMS Service</translation>
    </message>
    <message>
        <source>tq_centralized_migrate</source>
        <translation type="unfinished">Migrate</translation>
    </message>
    <message>
        <source>tq_centralized_migrate_all_files</source>
        <translation type="unfinished">All files</translation>
    </message>
    <message>
        <source>tq_centralized_migrate_all_rec_files</source>
        <translation type="unfinished">Migrate all recording files</translation>
    </message>
    <message>
        <source>tq_centralized_migrate_batch</source>
        <translation type="unfinished">Batch</translation>
    </message>
    <message>
        <source>tq_centralized_migrate_camera</source>
        <translation type="unfinished">Camera</translation>
    </message>
    <message>
        <source>tq_centralized_migrate_del_files</source>
        <translation type="unfinished">Delete files</translation>
    </message>
    <message>
        <source>tq_centralized_migrate_del_rec_files</source>
        <translation type="unfinished">Delete all recording files</translation>
    </message>
    <message>
        <source>tq_centralized_migrate_msg_no_select</source>
        <translation type="unfinished">Please select at least one camera to migrate.</translation>
    </message>
    <message>
        <source>tq_centralized_migrate_new_recording</source>
        <translation type="unfinished">New Recording</translation>
    </message>
    <message>
        <source>tq_centralized_migrate_new_recording_storage</source>
        <translation type="unfinished">New recording storage</translation>
    </message>
    <message>
        <source>tq_centralized_migrate_old_recording</source>
        <translation type="unfinished">Old Recording</translation>
    </message>
    <message>
        <source>tq_centralized_migrate_reserve_files</source>
        <translation type="unfinished">Reserve files</translation>
    </message>
    <message>
        <source>tq_centralized_migrate_reserve_rec_files</source>
        <translation type="unfinished">Reserve recording files</translation>
    </message>
    <message>
        <source>tq_centralized_migrate_server_select</source>
        <translation type="unfinished">Select a destination server for camera migration</translation>
    </message>
    <message>
        <source>tq_centralized_migrate_wizard</source>
        <translation type="unfinished">Migrate Wizard</translation>
    </message>
    <message>
        <source>tq_centralized_migration</source>
        <translation type="unfinished">Migration</translation>
    </message>
    <message>
        <source>tq_centralized_msg_confirm_delete</source>
        <translation type="unfinished">Are you sure you want to delete the selected server(s)?</translation>
    </message>
    <message>
        <source>tq_centralized_msg_connect_failed</source>
        <translation type="unfinished">Failed to connect to the client.</translation>
    </message>
    <message>
        <source>tq_centralized_msg_connect_host_failed</source>
        <translation type="unfinished">Failed to connect to the CMS host.</translation>
    </message>
    <message>
        <source>tq_centralized_naming_rule</source>
        <translation type="unfinished">Naming rule</translation>
    </message>
    <message>
        <source>tq_centralized_native_server</source>
        <translation type="unfinished">Native server</translation>
    </message>
    <message>
        <source>tq_centralized_no_access_recserver</source>
        <translation type="unfinished">Prevent users on this recording server from making changes to it</translation>
    </message>
    <message>
        <source>tq_centralized_no_server_found</source>
        <translation type="unfinished">No servers were found.</translation>
    </message>
    <message>
        <source>tq_centralized_no_server_selected</source>
        <translation type="unfinished">Please select at least one server.</translation>
    </message>
    <message>
        <source>tq_centralized_no_server_tip</source>
        <translation type="unfinished">Please {0}add{1} servers to start using the CMS service.</translation>
    </message>
    <message>
        <source>tq_centralized_no_space_migrate</source>
        <translation type="unfinished">There is not enough space on the destination server for migrated recordings.</translation>
    </message>
    <message>
        <source>tq_centralized_notadminuser</source>
        <translation type="unfinished">Permission denied. Please use an account that belongs to the @LTS@b@GTS@administrators@LTS@/b@GTS@ group.</translation>
    </message>
    <message>
        <source>tq_centralized_notadminuser_no_html_tag</source>
        <translation type="unfinished">Permission denied. Please use an account that belongs to the administrators group.</translation>
    </message>
    <message>
        <source>tq_centralized_occupied</source>
        <translation type="unfinished">Occupied</translation>
    </message>
    <message>
        <source>tq_centralized_occupied_msg</source>
        <translation type="unfinished">This recording server is occupied by another CMS host.</translation>
    </message>
    <message>
        <source>tq_centralized_pair_mode</source>
        <translation type="unfinished">Pairing mode</translation>
    </message>
    <message>
        <source>tq_centralized_pair_setting</source>
        <translation type="unfinished">Pairing Settings</translation>
    </message>
    <message>
        <source>tq_centralized_pair_status</source>
        <translation type="unfinished">Pairing status</translation>
    </message>
    <message>
        <source>tq_centralized_paired_host_server</source>
        <translation type="unfinished">Paired CMS Host</translation>
    </message>
    <message>
        <source>tq_centralized_paired_with_one_way_conn</source>
        <translation type="unfinished">Paired (Limited connection. Click {0}here{1} to modify the host server's IP address.)</translation>
    </message>
    <message>
        <source>tq_centralized_paired_with_one_way_conn_tip</source>
        <translation type="unfinished">The CMS connectivity is limited by the current network environments. Any changes of settings on the recording server may not be synced to the host server. Please refrain from configuring the settings on the recording server.@LTS@br@GTS@You can also manually modify the host server's IP address to restore normal CMS connectivity.</translation>
    </message>
    <message>
        <source>tq_centralized_pairing_lock</source>
        <translation type="unfinished">Pairing Lock</translation>
    </message>
    <message>
        <source>tq_centralized_protected</source>
        <translation type="unfinished">Protected</translation>
    </message>
    <message>
        <source>tq_centralized_rec_pair_setting</source>
        <translation type="unfinished">Recording Server Pairing Settings</translation>
    </message>
    <message>
        <source>tq_centralized_rec_server_access_blocked</source>
        <translation type="unfinished">Recording server access blocked</translation>
    </message>
    <message>
        <source>tq_centralized_rec_server_access_unblocked</source>
        <translation type="unfinished">Unblocked</translation>
    </message>
    <message>
        <source>tq_centralized_rec_server_autosearch_fail_msg</source>
        <translation type="unfinished">Recording server auto search fail</translation>
    </message>
    <message>
        <source>tq_centralized_rec_server_has_been_locked</source>
        <translation type="unfinished">This recording server is locked and cannot be added. Please unlock it first.</translation>
    </message>
    <message>
        <source>tq_centralized_recommended</source>
        <translation type="unfinished">(Recommended)</translation>
    </message>
    <message>
        <source>tq_centralized_recording_server_info_desc</source>
        <translation type="unfinished">This server is a recording server managed by a central management host. Manage it from the host.</translation>
    </message>
    <message>
        <source>tq_centralized_recording_server_info_title</source>
        <translation type="unfinished">Recording server</translation>
    </message>
    <message>
        <source>tq_centralized_recording_server_mode</source>
        <translation type="unfinished">Recording server mode</translation>
    </message>
    <message>
        <source>tq_centralized_recording_server_warning_msg</source>
        <translation type="unfinished">Recording server is in the middle of [{0}]. Are you sure you want to continue?</translation>
    </message>
    <message>
        <source>tq_centralized_security_lock</source>
        <translation type="unfinished">Security lock</translation>
    </message>
    <message>
        <source>tq_centralized_sel_cam_to_migrate</source>
        <translation type="unfinished">Select cameras to migrate</translation>
    </message>
    <message>
        <source>tq_centralized_select_edit_server</source>
        <translation type="unfinished">Select edit server</translation>
    </message>
    <message>
        <source>tq_centralized_select_server_title</source>
        <translation type="unfinished">Select server</translation>
    </message>
    <message>
        <source>tq_centralized_server_authenticate</source>
        <translation type="unfinished">Authentication</translation>
    </message>
    <message>
        <source>tq_centralized_server_error_auth</source>
        <translation type="unfinished">Cannot add unauthenticated servers or servers that failed authentication. Do you want to authenticate these servers now?</translation>
    </message>
    <message>
        <source>tq_centralized_server_info</source>
        <translation type="unfinished">Server Information</translation>
    </message>
    <message>
        <source>tq_centralized_server_name</source>
        <translation type="unfinished">Server name</translation>
    </message>
    <message>
        <source>tq_centralized_server_status_locked</source>
        <translation type="unfinished">Server status locked</translation>
    </message>
    <message>
        <source>tq_centralized_server_status_locking</source>
        <translation type="unfinished">Locking</translation>
    </message>
    <message>
        <source>tq_centralized_server_status_unlocking</source>
        <translation type="unfinished">Unlocking</translation>
    </message>
    <message>
        <source>tq_centralized_service_locked</source>
        <translation type="unfinished">This server is managed by a central management host. Open {0}Central Management{1} to change its settings.</translation>
    </message>
    <message>
        <source>tq_centralized_set_cms_key_describe</source>
        <translation type="unfinished">Set CMS key</translation>
    </message>
    <message>
        <source>tq_centralized_single_join_ip_or_fqdn</source>
        <translation type="unfinished">Use IP address or FQDN</translation>
    </message>
    <message>
        <source>tq_centralized_single_join_quick_connect</source>
        <translation type="unfinished">Single join quick connect</translation>
    </message>
    <message>
        <source>tq_centralized_single_join_type</source>
        <translation type="unfinished">Connection type</translation>
    </message>
    <message>
        <source>tq_centralized_slave_hb_list</source>
        <translation type="unfinished">Slave Hollebox list</translation>
    </message>
    <message>
        <source>tq_centralized_slave_hb_search_title</source>
        <translation type="unfinished">Server Search Results</translation>
    </message>
    <message>
        <source>tq_centralized_source</source>
        <translation type="unfinished">Source</translation>
    </message>
    <message>
        <source>tq_centralized_tq_perm_denied</source>
        <translation type="unfinished">This user is not authorized to access Tarnwatch.</translation>
    </message>
    <message>
        <source>tq_centralized_status_rec_storage_removed</source>
        <translation type="unfinished">Recording storage removed</translation>
    </message>
    <message>
        <source>tq_centralized_switch_server_mode</source>
        <translation type="unfinished">Switch Server Mode</translation>
    </message>
    <message>
        <source>tq_centralized_sync_time_with_host</source>
        <translation type="unfinished">Sync time with host</translation>
    </message>
    <message>
        <source>tq_centralized_test_conn_cms_disabled_alert</source>
        <translation type="unfinished">CMS service is disabled on this server. Please activate its CMS service and try again.</translation>
    </message>
    <message>
        <source>tq_centralized_test_slave_hb</source>
        <translation type="unfinished">Test Connection</translation>
    </message>
    <message>
        <source>tq_centralized_time_sync</source>
        <translation type="unfinished">Time sync</translation>
    </message>
    <message>
        <source>tq_centralized_time_sync_host</source>
        <translation type="unfinished">Time sync host</translation>
    </message>
    <message>
        <source>tq_centralized_unauthorized_tip</source>
        <translation type="unfinished">You may have entered incorrect credentials, or the server may have been blocked. Please check your login information.</translation>
    </message>
    <message>
        <source>tq_centralized_unlock_rec_server</source>
        <translation type="unfinished">Unlock me</translation>
    </message>
    <message>
        <source>tq_centralized_unpaired</source>
        <translation type="unfinished">Unpaired</translation>
    </message>
    <message>
        <source>tq_centralized_unpaired_tip</source>
        <translation type="unfinished">The serial number of server is not matched. Please use the original server or try to pair this server again.</translation>
    </message>
    <message>
        <source>tq_centralized_unsupport_on_non_privileged_mode</source>
        <translation type="unfinished">Cannot mount remote folder. Please ask your host to modify Docker Hollex privileges settings to use this feature.</translation>
    </message>
    <message>
        <source>tq_centralized_upgrade_hb_notification</source>
        <translation type="unfinished">Upgrade Hollebox notification</translation>
    </message>
    <message>
        <source>tq_centralized_upgrade_notification</source>
        <translation type="unfinished">The Tarnwatch version installed is incompatible with the recording server.@LTS@br /@GTS@Please update to the latest version and enable the recording server again.</translation>
    </message>
    <message>
        <source>tq_centralized_upgrade_required</source>
        <translation type="unfinished">At least one recording server has installed an incompatible version of Tarnwatch that prevents the operation from being performed. Please make sure each recording server has updated to the latest version.</translation>
    </message>
    <message>
        <source>tq_centralized_verification</source>
        <translation type="unfinished">Verification</translation>
    </message>
    <message>
        <source>tq_centralized_video_relay_desc</source>
        <translation type="unfinished">Video relay service over the Internet</translation>
    </message>
    <message>
        <source>tq_centralized_wizard_migrate</source>
        <translation type="unfinished">Wizard migrate</translation>
    </message>
    <message>
        <source>tq_centralized_wrong_type_msg</source>
        <translation type="unfinished">Cannot connect to another CMS host.</translation>
    </message>
    <message>
        <source>tq_client_app_name</source>
        <translation type="unfinished">Tarnwatch Client</translation>
    </message>
    <message>
        <source>tq_client_ask_download_location</source>
        <translation type="unfinished">Ask where to save each file before downloading</translation>
    </message>
    <message>
        <source>tq_client_auto_login</source>
        <translation type="unfinished">Log in automatically</translation>
    </message>
    <message>
        <source>tq_client_btn_ssl_continue</source>
        <translation type="unfinished">Continue</translation>
    </message>
    <message>
        <source>tq_client_change_folder</source>
        <translation type="unfinished">Change folder</translation>
    </message>
    <message>
        <source>tq_client_change_pwd_success_desc</source>
        <translation type="unfinished">Your password has been changed. Please log in with the new password.</translation>
    </message>
    <message>
        <source>tq_client_change_pwd_success_title</source>
        <translation type="unfinished">Password changed</translation>
    </message>
    <message>
        <source>tq_client_check_updates</source>
        <translation type="unfinished">Check Updates</translation>
    </message>
    <message>
        <source>tq_client_choose_client_version</source>
        <translation type="unfinished">Please select the appropriate version of Tarnwatch Client for your platform.</translation>
    </message>
    <message>
        <source>tq_client_choose_version</source>
        <translation type="unfinished">Select Version</translation>
    </message>
    <message>
        <source>tq_client_client_management</source>
        <translation type="unfinished">Client Management</translation>
    </message>
    <message>
        <source>tq_client_client_settings</source>
        <translation type="unfinished">Client settings</translation>
    </message>
    <message>
        <source>tq_client_coming_soon</source>
        <translation type="unfinished">Coming soon</translation>
    </message>
    <message>
        <source>tq_client_confirm_kick_self</source>
        <translation type="unfinished">Are you sure you want to kill your own connection?</translation>
    </message>
    <message>
        <source>tq_client_connected_clients</source>
        <translation type="unfinished">Connected Clients</translation>
    </message>
    <message>
        <source>tq_client_display_zoom</source>
        <translation type="unfinished">Display zoom</translation>
    </message>
    <message>
        <source>tq_client_download_btn_pause</source>
        <translation type="unfinished">Pause</translation>
    </message>
    <message>
        <source>tq_client_download_btn_resume</source>
        <translation type="unfinished">Resume</translation>
    </message>
    <message>
        <source>tq_client_download_clear_after_logout</source>
        <translation type="unfinished">Clear download list after logout</translation>
    </message>
    <message>
        <source>tq_client_download_client_mobile</source>
        <translation type="unfinished">Download mobile app Lumeye</translation>
    </message>
    <message>
        <source>tq_client_download_client_pc</source>
        <translation type="unfinished">Download Tarnwatch Client for {0}</translation>
    </message>
    <message>
        <source>tq_client_download_confirm_cancel</source>
        <translation type="unfinished">Current download task number: {0}. Do you want to cancel all download tasks and exit?</translation>
    </message>
    <message>
        <source>tq_client_download_location</source>
        <translation type="unfinished">Location</translation>
    </message>
    <message>
        <source>tq_client_download_task_canceled</source>
        <translation type="unfinished">Canceled</translation>
    </message>
    <message>
        <source>tq_client_download_task_downloading</source>
        <translation type="unfinished">Downloading</translation>
    </message>
    <message>
        <source>tq_client_download_task_finished</source>
        <translation type="unfinished">Completed</translation>
    </message>
    <message>
        <source>tq_client_download_task_paused</source>
        <translation type="unfinished">Paused</translation>
    </message>
    <message>
        <source>tq_client_download_time_left</source>
        <translation type="unfinished">Time left</translation>
    </message>
    <message>
        <source>tq_client_download_tip_clear</source>
        <translation type="unfinished">Clear completed items</translation>
    </message>
    <message>
        <source>tq_client_hb_search_window</source>
        <translation type="unfinished">Hollebox search window</translation>
    </message>
    <message>
        <source>tq_client_enable_resource_monitor</source>
        <translation type="unfinished">Enable resource monitor</translation>
    </message>
    <message>
        <source>tq_client_firmware_restart_confirm</source>
        <translation type="unfinished">Once the firmware update is complete, the desktop utility will be restarted. Do you want to continue?</translation>
    </message>
    <message>
        <source>tq_client_full_screen</source>
        <translation type="unfinished">Full screen</translation>
    </message>
    <message>
        <source>tq_client_history_empty</source>
        <translation type="unfinished">No login history</translation>
    </message>
    <message>
        <source>tq_client_hostname</source>
        <translation type="unfinished">Host name</translation>
    </message>
    <message>
        <source>tq_client_install_MUI_INNERTEXT_LICENSE_BOTTOM</source>
        <translation type="unfinished">If you accept the terms of the agreement, click I Agree to continue. You must accept the agreement to install Tarnwatch Client.</translation>
    </message>
    <message>
        <source>tq_client_install_MUI_TEXT_FINISH_SHOWREADME</source>
        <translation type="unfinished">Show release notes</translation>
    </message>
    <message>
        <source>tq_client_install_MUI_TEXT_WELCOME_INFO_TEXT</source>
        <translation type="unfinished">Setup will guide you through the installation of Tarnwatch Client. It is recommended that you close all other applications before starting Setup.</translation>
    </message>
    <message>
        <source>tq_client_install_MUI_UNTEXT_FINISH_INFO_TEXT</source>
        <translation type="unfinished">Tarnwatch Client has been removed from your computer.</translation>
    </message>
    <message>
        <source>tq_client_install_NSIS_ABORT_INCOMPATIBLE_PLATFORM</source>
        <translation type="unfinished">This version of Tarnwatch Client cannot be installed on this platform.</translation>
    </message>
    <message>
        <source>tq_client_install_NSIS_CANNOT_CLOSE_RUNNING_PROC</source>
        <translation type="unfinished">Tarnwatch Client is still running. Please close it and try again.</translation>
    </message>
    <message>
        <source>tq_client_install_NSIS_DIR_TEXT</source>
        <translation type="unfinished">Setup will install Tarnwatch Client in the following folder.</translation>
    </message>
    <message>
        <source>tq_client_install_NSIS_INSTALL_CANCELLED</source>
        <translation type="unfinished">The installation was cancelled.</translation>
    </message>
    <message>
        <source>tq_client_install_NSIS_INSTALL_UNINST_WARN</source>
        <translation type="unfinished">An earlier version of Tarnwatch Client is installed. It will be removed before the installation continues.</translation>
    </message>
    <message>
        <source>tq_client_install_NSIS_UNINSTALL_CANCELLED</source>
        <translation type="unfinished">The removal was cancelled.</translation>
    </message>
    <message>
        <source>tq_client_install_NSIS_UNINST_AUTO_CLOSE_RUNNING_PROC</source>
        <translation type="unfinished">Tarnwatch Client is running and will be closed before it is removed.</translation>
    </message>
    <message>
        <source>tq_client_install_on_mobile</source>
        <translation type="unfinished">2. Install and follow the instructions to start using Lumeye.</translation>
    </message>
    <message>
        <source>tq_client_installer_version</source>
        <translation type="unfinished">Installer</translation>
    </message>
    <message>
        <source>tq_client_keep_noticed</source>
        <translation type="unfinished">Keep noticed</translation>
    </message>
    <message>
        <source>tq_client_kill_conn</source>
        <translation type="unfinished">Kill Connection</translation>
    </message>
    <message>
        <source>tq_client_login_fail</source>
        <translation type="unfinished">Login failed</translation>
    </message>
    <message>
        <source>tq_client_login_failed</source>
        <translation type="unfinished">Login failed</translation>
    </message>
    <message>
        <source>tq_client_login_host</source>
        <translation type="unfinished">Login host</translation>
    </message>
    <message>
        <source>tq_client_login_now</source>
        <translation type="unfinished">Login now</translation>
    </message>
    <message>
        <source>tq_client_login_time</source>
        <translation type="unfinished">Login time</translation>
    </message>
    <message>
        <source>tq_client_msg_about</source>
        <translation type="unfinished">About</translation>
    </message>
    <message>
        <source>tq_client_msg_ssl_change</source>
        <translation type="unfinished">The SSL certificate has been changed. This may mean that the Hollebox's certificate has been changed, or someone may be trying to intercept your connection.</translation>
    </message>
    <message>
        <source>tq_client_msg_ssl_error</source>
        <translation type="unfinished">The server's certificate could not be verified. Do you want to continue?</translation>
    </message>
    <message>
        <source>tq_client_no_client_found</source>
        <translation type="unfinished">No connected clients.</translation>
    </message>
    <message>
        <source>tq_client_no_hb_found</source>
        <translation type="unfinished">No server found</translation>
    </message>
    <message>
        <source>tq_client_password_not_saved</source>
        <translation type="unfinished">Password not saved</translation>
    </message>
    <message>
        <source>tq_client_password_saved</source>
        <translation type="unfinished">Password saved</translation>
    </message>
    <message>
        <source>tq_client_portable_version</source>
        <translation type="unfinished">Portable Version</translation>
    </message>
    <message>
        <source>tq_client_privilege_updated_restart</source>
        <translation type="unfinished">Your privilege settings were changed. The application will be restarted.</translation>
    </message>
    <message>
        <source>tq_client_pwd_min_length</source>
        <translation type="unfinished">The password must have at least {0} characters.</translation>
    </message>
    <message>
        <source>tq_client_pwd_not_match</source>
        <translation type="unfinished">The passwords do not match.</translation>
    </message>
    <message>
        <source>tq_client_remember_password</source>
        <translation type="unfinished">Remember password</translation>
    </message>
    <message>
        <source>tq_client_restart_confirm</source>
        <translation type="unfinished">The selected language will be applied after the application restarts. Would you like to restart the application now?</translation>
    </message>
    <message>
        <source>tq_client_restart_confirm_general</source>
        <translation type="unfinished">The selected settings will be applied after the application restarts. Would you like to restart the application now?</translation>
    </message>
    <message>
        <source>tq_client_run_on_startup</source>
        <translation type="unfinished">Run at system startup</translation>
    </message>
    <message>
        <source>tq_client_scan_qr_code</source>
        <translation type="unfinished">1. Scan the QR code or search for Lumeye on your mobile device.</translation>
    </message>
    <message>
        <source>tq_client_select_host</source>
        <translation type="unfinished">Select host</translation>
    </message>
    <message>
        <source>tq_client_time_setting_restart_confirm</source>
        <translation type="unfinished">The time setting will be applied after the application restarts. Would you like to restart the application now?</translation>
    </message>
    <message>
        <source>tq_client_tray_menu_exit</source>
        <translation type="unfinished">Quit</translation>
    </message>
    <message>
        <source>tq_client_tray_menu_open_standalone_app</source>
        <translation type="unfinished">Open [{0}]</translation>
    </message>
    <message>
        <source>tq_client_tray_menu_options</source>
        <translation type="unfinished">Options</translation>
    </message>
    <message>
        <source>tq_client_upgrade_checking_new_version</source>
        <translation type="unfinished">Checking update of {0}...</translation>
    </message>
    <message>
        <source>tq_client_upgrade_download_complete</source>
        <translation type="unfinished">Download complete</translation>
    </message>
    <message>
        <source>tq_client_upgrade_has_new_tqc_version</source>
        <translation type="unfinished">Found a new {0} version {1}. Do you want download and install it now?</translation>
    </message>
    <message>
        <source>tq_client_upgrade_msg_ban_old_server_version</source>
        <translation type="unfinished">The server version is too old for this client. Please update the server.</translation>
    </message>
    <message>
        <source>tq_client_upgrade_msg_cancel_download</source>
        <translation type="unfinished">Are you sure you want to cancel the download?</translation>
    </message>
    <message>
        <source>tq_client_upgrade_msg_check_tqc_version_error</source>
        <translation type="unfinished">Connection failed. Please check your Internet connection.</translation>
    </message>
    <message>
        <source>tq_client_upgrade_msg_download_tqc_error</source>
        <translation type="unfinished">Failed to download Tarnwatch Client.</translation>
    </message>
    <message>
        <source>tq_client_upgrade_msg_incompatible_client_version</source>
        <translation type="unfinished">This client version is not compatible with the server.</translation>
    </message>
    <message>
        <source>tq_client_upgrade_msg_parse_update_info_error</source>
        <translation type="unfinished">Connection failed. Please try to download the compatible version from Ulvomark official website.</translation>
    </message>
    <message>
        <source>tq_client_upgrade_msg_tqc_incompatible</source>
        <translation type="unfinished">Tarnwatch Client is not compatible with this server.</translation>
    </message>
    <message>
        <source>tq_client_upgrade_no_new_tqc_version</source>
        <translation type="unfinished">No available version was found. You {0} version is already up-to-date.</translation>
    </message>
    <message>
        <source>tq_client_upgrade_open_download_dir</source>
        <translation type="unfinished">Open download destination directory</translation>
    </message>
    <message>
        <source>tq_client_upgrade_select_action</source>
        <translation type="unfinished">Select action</translation>
    </message>
    <message>
        <source>tq_client_upgrade_select_download_dir</source>
        <translation type="unfinished">Select download folder</translation>
    </message>
    <message>
        <source>tq_client_upgrade_select_install_version</source>
        <translation type="unfinished">Select install version</translation>
    </message>
    <message>
        <source>tq_client_upgrade_select_portable_version</source>
        <translation type="unfinished">Select portable version</translation>
    </message>
    <message>
        <source>tq_client_upgrade_wait_download_tqc</source>
        <translation type="unfinished">Downloading Tarnwatch Client...</translation>
    </message>
    <message>
        <source>tq_client_version</source>
        <translation type="unfinished">Version</translation>
    </message>
    <message>
        <source>tq_common_32_bit</source>
        <translation type="unfinished">32-bit</translation>
    </message>
    <message>
        <source>tq_common_64_bit</source>
        <translation type="unfinished">64-bit</translation>
    </message>
    <message>
        <source>tq_common_about</source>
        <translation type="unfinished">About</translation>
    </message>
    <message>
        <source>tq_common_account_user_name</source>
        <translation type="unfinished">Username</translation>
    </message>
    <message>
        <source>tq_common_act_cant_revert_confirm</source>
        <translation type="unfinished">I understand that this action is irreversible.</translation>
    </message>
    <message>
        <source>tq_common_activex_browser_restart</source>
        <translation type="unfinished">ActiveX browser restart</translation>
    </message>
    <message>
        <source>tq_common_activex_graphic_lib</source>
        <translation type="unfinished">ActiveX graphic library</translation>
    </message>
    <message>
        <source>tq_common_add_order</source>
        <translation type="unfinished">Add order</translation>
    </message>
    <message>
        <source>tq_common_advanced</source>
        <translation type="unfinished">Advanced</translation>
    </message>
    <message>
        <source>tq_common_advanced_tab_addons</source>
        <translation type="unfinished">Add-ons</translation>
    </message>
    <message>
        <source>tq_common_alert_is_not_number</source>
        <translation type="unfinished">Is not number</translation>
    </message>
    <message>
        <source>tq_common_alert_user_kickout</source>
        <translation type="unfinished">User kicked out</translation>
    </message>
    <message>
        <source>tq_common_all_abnormal_statuses</source>
        <translation type="unfinished">All abnormalities</translation>
    </message>
    <message>
        <source>tq_common_allowed</source>
        <translation type="unfinished">Allowed</translation>
    </message>
    <message>
        <source>tq_common_application</source>
        <translation type="unfinished">Application</translation>
    </message>
    <message>
        <source>tq_common_ask_cont</source>
        <translation type="unfinished">Are you sure you want to continue?</translation>
    </message>
    <message>
        <source>tq_common_auto</source>
        <translation type="unfinished">Auto</translation>
    </message>
    <message>
        <source>tq_common_batch_edit</source>
        <translation type="unfinished">Edit Batch</translation>
    </message>
    <message>
        <source>tq_common_block</source>
        <translation type="unfinished">Block</translation>
    </message>
    <message>
        <source>tq_common_camera_group_amount_cameras</source>
        <translation type="unfinished">Camera group amount cameras</translation>
    </message>
    <message>
        <source>tq_common_cameras</source>
        <translation type="unfinished">Cameras</translation>
    </message>
    <message>
        <source>tq_common_categ_all_acsrule</source>
        <translation type="unfinished">Access rule</translation>
    </message>
    <message>
        <source>tq_common_categ_all_brand</source>
        <translation type="unfinished">All Brands</translation>
    </message>
    <message>
        <source>tq_common_categ_all_camera_grp</source>
        <translation type="unfinished">All Groups</translation>
    </message>
    <message>
        <source>tq_common_categ_all_controller</source>
        <translation type="unfinished">Controller</translation>
    </message>
    <message>
        <source>tq_common_categ_all_dates</source>
        <translation type="unfinished">All Dates</translation>
    </message>
    <message>
        <source>tq_common_categ_all_device</source>
        <translation type="unfinished">All Devices</translation>
    </message>
    <message>
        <source>tq_common_categ_all_status</source>
        <translation type="unfinished">All Status</translation>
    </message>
    <message>
        <source>tq_common_categ_all_types</source>
        <translation type="unfinished">Types</translation>
    </message>
    <message>
        <source>tq_common_categ_no_acsrule</source>
        <translation type="unfinished">Category no access rule</translation>
    </message>
    <message>
        <source>tq_common_category</source>
        <translation type="unfinished">Category</translation>
    </message>
    <message>
        <source>tq_common_change_password</source>
        <translation type="unfinished">Change password</translation>
    </message>
    <message>
        <source>tq_common_check_activeX_suggestion</source>
        <translation type="unfinished">Check ActiveX suggestion</translation>
    </message>
    <message>
        <source>tq_common_check_activeX_suggestion_ie</source>
        <translation type="unfinished">Check ActiveX suggestion IE</translation>
    </message>
    <message>
        <source>tq_common_check_javaplugin_suggestion</source>
        <translation type="unfinished">Check Java plug-in suggestion</translation>
    </message>
    <message>
        <source>tq_common_check_plugin_suggestion</source>
        <translation type="unfinished">Check plug-in suggestion</translation>
    </message>
    <message>
        <source>tq_common_choose</source>
        <translation type="unfinished">Select</translation>
    </message>
    <message>
        <source>tq_common_choose_ctrl_remind</source>
        <translation type="unfinished">Hold down Shift or Ctrl to select more than one item.</translation>
    </message>
    <message>
        <source>tq_common_close</source>
        <translation>Fechar</translation>
    </message>
    <message>
        <source>tq_common_collapse_all</source>
        <translation type="unfinished">Collapse all</translation>
    </message>
    <message>
        <source>tq_common_comma</source>
        <translation type="unfinished">,</translation>
    </message>
    <message>
        <source>tq_common_commfail</source>
        <translation type="unfinished">Connection failed. Please check your network settings.</translation>
    </message>
    <message>
        <source>tq_common_common_action</source>
        <translation type="unfinished">Action</translation>
    </message>
    <message>
        <source>tq_common_common_activate</source>
        <translation type="unfinished">Activate</translation>
    </message>
    <message>
        <source>tq_common_common_add</source>
        <translation>Adicionar</translation>
    </message>
    <message>
        <source>tq_common_common_alert</source>
        <translation type="unfinished">Alert</translation>
    </message>
    <message>
        <source>tq_common_common_alert_desc_length_exceed</source>
        <translation type="unfinished">The description should not exceed {0} characters.</translation>
    </message>
    <message>
        <source>tq_common_common_alert_name_empty</source>
        <translation type="unfinished">Please enter a name.</translation>
    </message>
    <message>
        <source>tq_common_common_alert_name_length_exceed</source>
        <translation type="unfinished">Please limit the name to {0} characters or less.</translation>
    </message>
    <message>
        <source>tq_common_common_all</source>
        <translation type="unfinished">All</translation>
    </message>
    <message>
        <source>tq_common_common_all_cameras</source>
        <translation type="unfinished">All Cameras</translation>
    </message>
    <message>
        <source>tq_common_common_apply</source>
        <translation>Aplicar</translation>
    </message>
    <message>
        <source>tq_common_common_camera</source>
        <translation type="unfinished">Camera</translation>
    </message>
    <message>
        <source>tq_common_common_camera_group</source>
        <translation type="unfinished">Camera Group</translation>
    </message>
    <message>
        <source>tq_common_common_cancel</source>
        <translation>Cancelar</translation>
    </message>
    <message>
        <source>tq_common_common_central_management</source>
        <translation type="unfinished">CMS</translation>
    </message>
    <message>
        <source>tq_common_common_centralized</source>
        <translation type="unfinished">Centralized Management System (CMS)</translation>
    </message>
    <message>
        <source>tq_common_common_colon</source>
        <translation type="unfinished">:</translation>
    </message>
    <message>
        <source>tq_common_common_confirm_save</source>
        <translation type="unfinished">Changes are not saved. Do you want to save them?</translation>
    </message>
    <message>
        <source>tq_common_common_connecting</source>
        <translation type="unfinished">Connecting</translation>
    </message>
    <message>
        <source>tq_common_common_copy</source>
        <translation type="unfinished">Copy</translation>
    </message>
    <message>
        <source>tq_common_common_create</source>
        <translation type="unfinished">Create</translation>
    </message>
    <message>
        <source>tq_common_common_creating</source>
        <translation type="unfinished">Creating</translation>
    </message>
    <message>
        <source>tq_common_common_custom_layout_desc</source>
        <translation type="unfinished">Drag to customize the layout.</translation>
    </message>
    <message>
        <source>tq_common_common_customize</source>
        <translation type="unfinished">Customize</translation>
    </message>
    <message>
        <source>tq_common_common_delete</source>
        <translation>Excluir</translation>
    </message>
    <message>
        <source>tq_common_common_delete_all</source>
        <translation type="unfinished">Delete all</translation>
    </message>
    <message>
        <source>tq_common_common_deleting</source>
        <translation type="unfinished">Deleting...</translation>
    </message>
    <message>
        <source>tq_common_common_description</source>
        <translation type="unfinished">Description</translation>
    </message>
    <message>
        <source>tq_common_common_disable</source>
        <translation type="unfinished">Disable</translation>
    </message>
    <message>
        <source>tq_common_common_disabled</source>
        <translation type="unfinished">Disabled</translation>
    </message>
    <message>
        <source>tq_common_common_download</source>
        <translation type="unfinished">Download</translation>
    </message>
    <message>
        <source>tq_common_common_edit</source>
        <translation>Editar</translation>
    </message>
    <message>
        <source>tq_common_common_emap</source>
        <translation type="unfinished">E-Map</translation>
    </message>
    <message>
        <source>tq_common_common_enable</source>
        <translation type="unfinished">Enable</translation>
    </message>
    <message>
        <source>tq_common_common_enabled</source>
        <translation type="unfinished">Enabled</translation>
    </message>
    <message>
        <source>tq_common_common_event</source>
        <translation type="unfinished">Recording</translation>
    </message>
    <message>
        <source>tq_common_common_exit</source>
        <translation type="unfinished">Exit</translation>
    </message>
    <message>
        <source>tq_common_common_file_name</source>
        <translation type="unfinished">File name</translation>
    </message>
    <message>
        <source>tq_common_common_filename</source>
        <translation type="unfinished">Name</translation>
    </message>
    <message>
        <source>tq_common_common_filesize</source>
        <translation type="unfinished">Size</translation>
    </message>
    <message>
        <source>tq_common_common_finish</source>
        <translation type="unfinished">Finish</translation>
    </message>
    <message>
        <source>tq_common_common_fisheye</source>
        <translation type="unfinished">Fisheye</translation>
    </message>
    <message>
        <source>tq_common_common_frame</source>
        <translation type="unfinished">frame</translation>
    </message>
    <message>
        <source>tq_common_common_generic</source>
        <translation type="unfinished">Advanced</translation>
    </message>
    <message>
        <source>tq_common_common_help</source>
        <translation>Ajuda</translation>
    </message>
    <message>
        <source>tq_common_common_here</source>
        <translation type="unfinished">here</translation>
    </message>
    <message>
        <source>tq_common_common_image</source>
        <translation type="unfinished">Image</translation>
    </message>
    <message>
        <source>tq_common_common_image_enhancement</source>
        <translation type="unfinished">Image Enhancement</translation>
    </message>
    <message>
        <source>tq_common_common_infinite</source>
        <translation type="unfinished">Infinite</translation>
    </message>
    <message>
        <source>tq_common_common_install</source>
        <translation type="unfinished">Install</translation>
    </message>
    <message>
        <source>tq_common_common_intercom</source>
        <translation type="unfinished">Intercom</translation>
    </message>
    <message>
        <source>tq_common_common_iomodule</source>
        <translation type="unfinished">I/O Module</translation>
    </message>
    <message>
        <source>tq_common_common_langcode</source>
        <translation>ptb</translation>
    </message>
    <message>
        <source>tq_common_common_list_too_long</source>
        <translation type="unfinished">The list from the server is too long.</translation>
    </message>
    <message>
        <source>tq_common_common_liveview</source>
        <translation type="unfinished">Live View</translation>
    </message>
    <message>
        <source>tq_common_common_liveview_analytics</source>
        <translation type="unfinished">Live View Analytics</translation>
    </message>
    <message>
        <source>tq_common_common_loading</source>
        <translation>Carregando...</translation>
    </message>
    <message>
        <source>tq_common_common_lock</source>
        <translation type="unfinished">Lock</translation>
    </message>
    <message>
        <source>tq_common_common_lock_status</source>
        <translation type="unfinished">Locked</translation>
    </message>
    <message>
        <source>tq_common_common_log</source>
        <translation type="unfinished">Log</translation>
    </message>
    <message>
        <source>tq_common_common_logout</source>
        <translation type="unfinished">Logout</translation>
    </message>
    <message>
        <source>tq_common_common_minute</source>
        <translation type="unfinished">minute</translation>
    </message>
    <message>
        <source>tq_common_common_move</source>
        <translation type="unfinished">Move</translation>
    </message>
    <message>
        <source>tq_common_common_move_down</source>
        <translation type="unfinished">Down</translation>
    </message>
    <message>
        <source>tq_common_common_move_up</source>
        <translation type="unfinished">Up</translation>
    </message>
    <message>
        <source>tq_common_common_name</source>
        <translation>Nome</translation>
    </message>
    <message>
        <source>tq_common_common_name_repetition</source>
        <translation type="unfinished">This name has been used. Please enter another one.</translation>
    </message>
    <message>
        <source>tq_common_common_none</source>
        <translation type="unfinished">None</translation>
    </message>
    <message>
        <source>tq_common_common_not_authorized</source>
        <translation type="unfinished">Not authorized</translation>
    </message>
    <message>
        <source>tq_common_common_off</source>
        <translation type="unfinished">Hide</translation>
    </message>
    <message>
        <source>tq_common_common_ok</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>tq_common_common_on</source>
        <translation type="unfinished">Show</translation>
    </message>
    <message>
        <source>tq_common_common_open</source>
        <translation type="unfinished">Open</translation>
    </message>
    <message>
        <source>tq_common_common_operator</source>
        <translation type="unfinished">Operator</translation>
    </message>
    <message>
        <source>tq_common_common_options</source>
        <translation type="unfinished">Options</translation>
    </message>
    <message>
        <source>tq_common_common_page</source>
        <translation type="unfinished">Page</translation>
    </message>
    <message>
        <source>tq_common_common_parameter</source>
        <translation type="unfinished">Parameter</translation>
    </message>
    <message>
        <source>tq_common_common_privilege</source>
        <translation type="unfinished">Privilege</translation>
    </message>
    <message>
        <source>tq_common_common_refresh</source>
        <translation>Atualizar</translation>
    </message>
    <message>
        <source>tq_common_common_report</source>
        <translation type="unfinished">Report</translation>
    </message>
    <message>
        <source>tq_common_common_reset</source>
        <translation type="unfinished">Reset</translation>
    </message>
    <message>
        <source>tq_common_common_save</source>
        <translation>Salvar</translation>
    </message>
    <message>
        <source>tq_common_common_saving</source>
        <translation type="unfinished">Saving...</translation>
    </message>
    <message>
        <source>tq_common_common_search</source>
        <translation>Pesquisar</translation>
    </message>
    <message>
        <source>tq_common_common_second</source>
        <translation type="unfinished">sec.</translation>
    </message>
    <message>
        <source>tq_common_common_select</source>
        <translation type="unfinished">Please select</translation>
    </message>
    <message>
        <source>tq_common_common_smartsearch</source>
        <translation type="unfinished">Smart Search</translation>
    </message>
    <message>
        <source>tq_common_common_snapshot</source>
        <translation type="unfinished">Snapshot</translation>
    </message>
    <message>
        <source>tq_common_common_success</source>
        <translation type="unfinished">Successful</translation>
    </message>
    <message>
        <source>tq_common_common_total_page</source>
        <translation type="unfinished">Total pages</translation>
    </message>
    <message>
        <source>tq_common_common_trigger</source>
        <translation type="unfinished">Trigger</translation>
    </message>
    <message>
        <source>tq_common_common_type</source>
        <translation type="unfinished">Type</translation>
    </message>
    <message>
        <source>tq_common_common_unlock</source>
        <translation type="unfinished">Unlock</translation>
    </message>
    <message>
        <source>tq_common_common_unlock_status</source>
        <translation type="unfinished">Unlocked</translation>
    </message>
    <message>
        <source>tq_common_common_unrecognized</source>
        <translation type="unfinished">Unrecognized</translation>
    </message>
    <message>
        <source>tq_common_common_upload</source>
        <translation type="unfinished">Upload</translation>
    </message>
    <message>
        <source>tq_common_common_user</source>
        <translation type="unfinished">User</translation>
    </message>
    <message>
        <source>tq_common_common_vendor</source>
        <translation type="unfinished">Vendor</translation>
    </message>
    <message>
        <source>tq_common_common_vd</source>
        <translation type="unfinished">Viewdeck</translation>
    </message>
    <message>
        <source>tq_common_common_wait</source>
        <translation type="unfinished">wait</translation>
    </message>
    <message>
        <source>tq_common_common_welcome</source>
        <translation type="unfinished">Welcome</translation>
    </message>
    <message>
        <source>tq_common_confirm_delete</source>
        <translation type="unfinished">Are you sure you want to delete the selected item(s)?</translation>
    </message>
    <message>
        <source>tq_common_confirm_delete_all</source>
        <translation type="unfinished">Are you sure you want to delete all items?</translation>
    </message>
    <message>
        <source>tq_common_confirm_delete_filtered</source>
        <translation type="unfinished">Are you sure you want to delete the filtered items?</translation>
    </message>
    <message>
        <source>tq_common_confirm_device_eject</source>
        <translation type="unfinished">Are you sure you want to eject the device?</translation>
    </message>
    <message>
        <source>tq_common_confirm_lostchange</source>
        <translation type="unfinished">Changes are not saved. Are you sure you want to leave?</translation>
    </message>
    <message>
        <source>tq_common_confirm_pwd</source>
        <translation type="unfinished">Confirm password</translation>
    </message>
    <message>
        <source>tq_common_conflict</source>
        <translation type="unfinished">Conflict</translation>
    </message>
    <message>
        <source>tq_common_controller</source>
        <translation type="unfinished">Controller</translation>
    </message>
    <message>
        <source>tq_common_credential</source>
        <translation type="unfinished">Credentials</translation>
    </message>
    <message>
        <source>tq_common_default</source>
        <translation type="unfinished">Default</translation>
    </message>
    <message>
        <source>tq_common_default_group</source>
        <translation type="unfinished">Default group</translation>
    </message>
    <message>
        <source>tq_common_default_order</source>
        <translation type="unfinished">Default order</translation>
    </message>
    <message>
        <source>tq_common_delete_server</source>
        <translation type="unfinished">Delete Server</translation>
    </message>
    <message>
        <source>tq_common_desktop</source>
        <translation type="unfinished">Desktop</translation>
    </message>
    <message>
        <source>tq_common_device_info</source>
        <translation type="unfinished">Information</translation>
    </message>
    <message>
        <source>tq_common_disable_server</source>
        <translation type="unfinished">Disable Server</translation>
    </message>
    <message>
        <source>tq_common_disabled</source>
        <translation type="unfinished">Disabled</translation>
    </message>
    <message>
        <source>tq_common_disallowed</source>
        <translation type="unfinished">Disallowed</translation>
    </message>
    <message>
        <source>tq_common_dont_remind_again</source>
        <translation type="unfinished">Don't remind me again!</translation>
    </message>
    <message>
        <source>tq_common_dont_show_next_time</source>
        <translation type="unfinished">Don't show this again</translation>
    </message>
    <message>
        <source>tq_common_double_applet_warning</source>
        <translation type="unfinished">The applet is already open in another window.</translation>
    </message>
    <message>
        <source>tq_common_hb_model</source>
        <translation type="unfinished">Model</translation>
    </message>
    <message>
        <source>tq_common_hollex</source>
        <translation type="unfinished">Hollex</translation>
    </message>
    <message>
        <source>tq_common_edit_mode</source>
        <translation type="unfinished">Edit mode</translation>
    </message>
    <message>
        <source>tq_common_enter_name</source>
        <translation type="unfinished">Enter name</translation>
    </message>
    <message>
        <source>tq_common_enter_password_to_continue</source>
        <translation type="unfinished">Enter password to continue</translation>
    </message>
    <message>
        <source>tq_common_enter_user_password</source>
        <translation type="unfinished">Enter user password</translation>
    </message>
    <message>
        <source>tq_common_err_pass</source>
        <translation type="unfinished">The password is invalid.</translation>
    </message>
    <message>
        <source>tq_common_error_bad_field</source>
        <translation type="unfinished">Field value is invalid.</translation>
    </message>
    <message>
        <source>tq_common_error_invalid</source>
        <translation type="unfinished">Operation invalid.</translation>
    </message>
    <message>
        <source>tq_common_error_privilege_not_enough</source>
        <translation type="unfinished">Sorry, this user account has not been assigned proper privileges to perform this action.</translation>
    </message>
    <message>
        <source>tq_common_error_repswd</source>
        <translation type="unfinished">Failed to confirm password. Please enter it again.</translation>
    </message>
    <message>
        <source>tq_common_error_system</source>
        <translation type="unfinished">The operation failed.</translation>
    </message>
    <message>
        <source>tq_common_error_timeout</source>
        <translation type="unfinished">Connection Expired.</translation>
    </message>
    <message>
        <source>tq_common_error_usernum_exceed_limit</source>
        <translation type="unfinished">The number of users has reached the system limit. Remove some users and try again.</translation>
    </message>
    <message>
        <source>tq_common_exclude</source>
        <translation type="unfinished">Exclude</translation>
    </message>
    <message>
        <source>tq_common_expand_all</source>
        <translation type="unfinished">Expand all</translation>
    </message>
    <message>
        <source>tq_common_ext_cmd_event</source>
        <translation type="unfinished">External command event</translation>
    </message>
    <message>
        <source>tq_common_external_device</source>
        <translation type="unfinished">External device</translation>
    </message>
    <message>
        <source>tq_common_external_device_capitalization</source>
        <translation type="unfinished">External device</translation>
    </message>
    <message>
        <source>tq_common_external_devices</source>
        <translation type="unfinished">External devices</translation>
    </message>
    <message>
        <source>tq_common_external_event</source>
        <translation type="unfinished">External event</translation>
    </message>
    <message>
        <source>tq_common_failover_server</source>
        <translation type="unfinished">Failover Server</translation>
    </message>
    <message>
        <source>tq_common_file_format</source>
        <translation type="unfinished">File format</translation>
    </message>
    <message>
        <source>tq_common_filter</source>
        <translation type="unfinished">Filter</translation>
    </message>
    <message>
        <source>tq_common_filter_result_count</source>
        <translation type="unfinished">Filter result count</translation>
    </message>
    <message>
        <source>tq_common_first_name</source>
        <translation type="unfinished">First name</translation>
    </message>
    <message>
        <source>tq_common_forminvalid</source>
        <translation type="unfinished">Some of your settings are invalid. Please enter them again.</translation>
    </message>
    <message>
        <source>tq_common_from</source>
        <translation type="unfinished">From</translation>
    </message>
    <message>
        <source>tq_common_from_client</source>
        <translation type="unfinished">From client</translation>
    </message>
    <message>
        <source>tq_common_from_ctrlers</source>
        <translation type="unfinished">From controllers</translation>
    </message>
    <message>
        <source>tq_common_from_file</source>
        <translation type="unfinished">From file</translation>
    </message>
    <message>
        <source>tq_common_full_function</source>
        <translation type="unfinished">Full</translation>
    </message>
    <message>
        <source>tq_common_general</source>
        <translation type="unfinished">General</translation>
    </message>
    <message>
        <source>tq_common_get_command</source>
        <translation type="unfinished">Get command</translation>
    </message>
    <message>
        <source>tq_common_go_back</source>
        <translation type="unfinished">Go back</translation>
    </message>
    <message>
        <source>tq_common_html5_chrome_suggestion</source>
        <translation type="unfinished">HTML5 Chrome suggestion</translation>
    </message>
    <message>
        <source>tq_common_icon_view</source>
        <translation type="unfinished">Thumbnail view</translation>
    </message>
    <message>
        <source>tq_common_ie_32bit_suggestion</source>
        <translation type="unfinished">IE 32-bit suggestion</translation>
    </message>
    <message>
        <source>tq_common_include</source>
        <translation type="unfinished">Include</translation>
    </message>
    <message>
        <source>tq_common_incompatible</source>
        <translation type="unfinished">Incompatible</translation>
    </message>
    <message>
        <source>tq_common_initial_page</source>
        <translation type="unfinished">Initial page</translation>
    </message>
    <message>
        <source>tq_common_invalid_feed</source>
        <translation type="unfinished">Invalid location.</translation>
    </message>
    <message>
        <source>tq_common_invalid_format</source>
        <translation type="unfinished">Invalid format.</translation>
    </message>
    <message>
        <source>tq_common_invalid_name</source>
        <translation type="unfinished">Invalid name</translation>
    </message>
    <message>
        <source>tq_common_ip</source>
        <translation type="unfinished">IP</translation>
    </message>
    <message>
        <source>tq_common_ip_address</source>
        <translation type="unfinished">IP address</translation>
    </message>
    <message>
        <source>tq_common_ip_address_header</source>
        <translation type="unfinished">IP Address</translation>
    </message>
    <message>
        <source>tq_common_item_existed</source>
        <translation type="unfinished">Item existed</translation>
    </message>
    <message>
        <source>tq_common_items</source>
        <translation type="unfinished">item(s)</translation>
    </message>
    <message>
        <source>tq_common_java_install_failed_msg</source>
        <translation type="unfinished">Java install failed</translation>
    </message>
    <message>
        <source>tq_common_java_installation</source>
        <translation type="unfinished">Java installation</translation>
    </message>
    <message>
        <source>tq_common_java_plugin_32bit_suggestion</source>
        <translation type="unfinished">Java plug-in 32-bit suggestion</translation>
    </message>
    <message>
        <source>tq_common_java_runtime_object_error</source>
        <translation type="unfinished">The Java runtime could not be started.</translation>
    </message>
    <message>
        <source>tq_common_keyword</source>
        <translation type="unfinished">Keyword</translation>
    </message>
    <message>
        <source>tq_common_lang_changed</source>
        <translation type="unfinished">Display language has been changed.</translation>
    </message>
    <message>
        <source>tq_common_language</source>
        <translation>Idioma</translation>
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
        <translation type="unfinished">Last access time</translation>
    </message>
    <message>
        <source>tq_common_last_acs_from</source>
        <translation type="unfinished">Last access from</translation>
    </message>
    <message>
        <source>tq_common_last_acs_to</source>
        <translation type="unfinished">Last access to</translation>
    </message>
    <message>
        <source>tq_common_last_name</source>
        <translation type="unfinished">Last name</translation>
    </message>
    <message>
        <source>tq_common_list</source>
        <translation type="unfinished">List</translation>
    </message>
    <message>
        <source>tq_common_list_view</source>
        <translation type="unfinished">List view</translation>
    </message>
    <message>
        <source>tq_common_local_host</source>
        <translation type="unfinished">Local Host</translation>
    </message>
    <message>
        <source>tq_common_login</source>
        <translation type="unfinished">Login</translation>
    </message>
    <message>
        <source>tq_common_logout</source>
        <translation type="unfinished">Logout</translation>
    </message>
    <message>
        <source>tq_common_logout_for_user_setting</source>
        <translation type="unfinished">User settings are changed. The system will be logged out.</translation>
    </message>
    <message>
        <source>tq_common_mac_address</source>
        <translation type="unfinished">MAC address</translation>
    </message>
    <message>
        <source>tq_common_manual</source>
        <translation type="unfinished">Manual</translation>
    </message>
    <message>
        <source>tq_common_message</source>
        <translation type="unfinished">Message</translation>
    </message>
    <message>
        <source>tq_common_messages</source>
        <translation type="unfinished">Messages</translation>
    </message>
    <message>
        <source>tq_common_meters</source>
        <translation type="unfinished">meters</translation>
    </message>
    <message>
        <source>tq_common_mode</source>
        <translation type="unfinished">Mode</translation>
    </message>
    <message>
        <source>tq_common_model</source>
        <translation type="unfinished">Model</translation>
    </message>
    <message>
        <source>tq_common_month</source>
        <translation type="unfinished">Month</translation>
    </message>
    <message>
        <source>tq_common_monthly</source>
        <translation type="unfinished">Monthly</translation>
    </message>
    <message>
        <source>tq_common_msg_enable_plugin_suggestion</source>
        <translation type="unfinished">Enable plug-in suggestion</translation>
    </message>
    <message>
        <source>tq_common_msg_mpeg4_browser_suggestion</source>
        <translation type="unfinished">MPEG-4 browser suggestion</translation>
    </message>
    <message>
        <source>tq_common_msg_waiting</source>
        <translation type="unfinished">Processing. Please wait...</translation>
    </message>
    <message>
        <source>tq_common_never</source>
        <translation type="unfinished">Never</translation>
    </message>
    <message>
        <source>tq_common_new_pwd</source>
        <translation type="unfinished">New password</translation>
    </message>
    <message>
        <source>tq_common_next_step</source>
        <translation type="unfinished">Next step</translation>
    </message>
    <message>
        <source>tq_common_next_x_pages</source>
        <translation type="unfinished">Next {0} pages</translation>
    </message>
    <message>
        <source>tq_common_nitem_ddtext</source>
        <translation type="unfinished">{0} item(s) selected</translation>
    </message>
    <message>
        <source>tq_common_no_avaliable_items</source>
        <translation type="unfinished">No available items</translation>
    </message>
    <message>
        <source>tq_common_no_description</source>
        <translation type="unfinished">No description</translation>
    </message>
    <message>
        <source>tq_common_no_external_devices</source>
        <translation type="unfinished">No external devices</translation>
    </message>
    <message>
        <source>tq_common_no_item_category_tip</source>
        <translation type="unfinished">No items in this category.</translation>
    </message>
    <message>
        <source>tq_common_no_items</source>
        <translation type="unfinished">No available items.</translation>
    </message>
    <message>
        <source>tq_common_no_search_result</source>
        <translation type="unfinished">No match found.</translation>
    </message>
    <message>
        <source>tq_common_non_rec_mode_msg</source>
        <translation type="unfinished">The server is in non-recording mode: no camera is recording.</translation>
    </message>
    <message>
        <source>tq_common_not_support</source>
        <translation type="unfinished">Not supported</translation>
    </message>
    <message>
        <source>tq_common_note</source>
        <translation type="unfinished">Note</translation>
    </message>
    <message>
        <source>tq_common_notification</source>
        <translation type="unfinished">Notification</translation>
    </message>
    <message>
        <source>tq_common_ntpdate_server</source>
        <translation type="unfinished">Network time server</translation>
    </message>
    <message>
        <source>tq_common_number</source>
        <translation type="unfinished">Number</translation>
    </message>
    <message>
        <source>tq_common_object_not_exist</source>
        <translation type="unfinished">This item no longer exists.</translation>
    </message>
    <message>
        <source>tq_common_objects</source>
        <translation type="unfinished">Objects</translation>
    </message>
    <message>
        <source>tq_common_occupied</source>
        <translation type="unfinished">Occupied</translation>
    </message>
    <message>
        <source>tq_common_old_password</source>
        <translation type="unfinished">Old password</translation>
    </message>
    <message>
        <source>tq_common_operation</source>
        <translation type="unfinished">Operation</translation>
    </message>
    <message>
        <source>tq_common_optional_param</source>
        <translation type="unfinished">Optional parameter</translation>
    </message>
    <message>
        <source>tq_common_order_asc</source>
        <translation type="unfinished">Ascending</translation>
    </message>
    <message>
        <source>tq_common_order_desc</source>
        <translation type="unfinished">Descending</translation>
    </message>
    <message>
        <source>tq_common_os_mac_os</source>
        <translation type="unfinished">macOS</translation>
    </message>
    <message>
        <source>tq_common_os_windows</source>
        <translation type="unfinished">Windows</translation>
    </message>
    <message>
        <source>tq_common_overview</source>
        <translation type="unfinished">Overview</translation>
    </message>
    <message>
        <source>tq_common_package_disable</source>
        <translation type="unfinished">Package stopped</translation>
    </message>
    <message>
        <source>tq_common_package_uninstall</source>
        <translation type="unfinished">Package uninstalled</translation>
    </message>
    <message>
        <source>tq_common_package_upgrade</source>
        <translation type="unfinished">Package updating</translation>
    </message>
    <message>
        <source>tq_common_paging_items</source>
        <translation type="unfinished">Paging items</translation>
    </message>
    <message>
        <source>tq_common_password</source>
        <translation type="unfinished">Password</translation>
    </message>
    <message>
        <source>tq_common_period</source>
        <translation type="unfinished">Period</translation>
    </message>
    <message>
        <source>tq_common_photo_size_too_large</source>
        <translation type="unfinished">Photo size too large</translation>
    </message>
    <message>
        <source>tq_common_physical_trigger</source>
        <translation type="unfinished">Physical trigger</translation>
    </message>
    <message>
        <source>tq_common_pin</source>
        <translation type="unfinished">PIN</translation>
    </message>
    <message>
        <source>tq_common_pkg_status</source>
        <translation type="unfinished">Package status</translation>
    </message>
    <message>
        <source>tq_common_plugin_disabled_macos_suggestion</source>
        <translation type="unfinished">Plug-in disabled macOS suggestion</translation>
    </message>
    <message>
        <source>tq_common_plugin_disabled_suggestion</source>
        <translation type="unfinished">Plug-in disabled suggestion</translation>
    </message>
    <message>
        <source>tq_common_plugin_disabled_suggestion_html5</source>
        <translation type="unfinished">Plug-in disabled suggestion HTML5</translation>
    </message>
    <message>
        <source>tq_common_port</source>
        <translation type="unfinished">Port</translation>
    </message>
    <message>
        <source>tq_common_pre_x_pages</source>
        <translation type="unfinished">Previous {0} pages</translation>
    </message>
    <message>
        <source>tq_common_press_save_to_apply</source>
        <translation type="unfinished">Click &quot;Save&quot; to apply settings.</translation>
    </message>
    <message>
        <source>tq_common_preview_mode</source>
        <translation type="unfinished">Preview mode</translation>
    </message>
    <message>
        <source>tq_common_previous_step</source>
        <translation type="unfinished">Previous step</translation>
    </message>
    <message>
        <source>tq_common_progress</source>
        <translation type="unfinished">Progress</translation>
    </message>
    <message>
        <source>tq_common_recording_server</source>
        <translation type="unfinished">Recording Server</translation>
    </message>
    <message>
        <source>tq_common_refresh_confirm</source>
        <translation type="unfinished">The page will be refreshed. Do you want to continue?</translation>
    </message>
    <message>
        <source>tq_common_reinstall_activeX_suggestion</source>
        <translation type="unfinished">Reinstall ActiveX suggestion</translation>
    </message>
    <message>
        <source>tq_common_related_servers_conn_failed</source>
        <translation type="unfinished">Failed to connect to some of the related servers.</translation>
    </message>
    <message>
        <source>tq_common_remote_server</source>
        <translation type="unfinished">Remote Server</translation>
    </message>
    <message>
        <source>tq_common_report_bug</source>
        <translation type="unfinished">Report bug</translation>
    </message>
    <message>
        <source>tq_common_restore_default</source>
        <translation type="unfinished">Restore default</translation>
    </message>
    <message>
        <source>tq_common_run_time</source>
        <translation type="unfinished">Execute time</translation>
    </message>
    <message>
        <source>tq_common_schedule</source>
        <translation type="unfinished">Schedule</translation>
    </message>
    <message>
        <source>tq_common_search</source>
        <translation type="unfinished">Search</translation>
    </message>
    <message>
        <source>tq_common_search_results</source>
        <translation type="unfinished">Search results</translation>
    </message>
    <message>
        <source>tq_common_searching</source>
        <translation type="unfinished">Searching</translation>
    </message>
    <message>
        <source>tq_common_searching2</source>
        <translation type="unfinished">Searching...</translation>
    </message>
    <message>
        <source>tq_common_select_one</source>
        <translation type="unfinished">Please select at least one entry.</translation>
    </message>
    <message>
        <source>tq_common_select_server</source>
        <translation type="unfinished">Please select a server.</translation>
    </message>
    <message>
        <source>tq_common_serial_number</source>
        <translation type="unfinished">Serial Number</translation>
    </message>
    <message>
        <source>tq_common_server_disconnect_time</source>
        <translation type="unfinished">Server disconnection duration</translation>
    </message>
    <message>
        <source>tq_common_server_name</source>
        <translation type="unfinished">Server Name</translation>
    </message>
    <message>
        <source>tq_common_servers</source>
        <translation type="unfinished">server(s)</translation>
    </message>
    <message>
        <source>tq_common_service</source>
        <translation type="unfinished">Service</translation>
    </message>
    <message>
        <source>tq_common_service_unavailable_under_non_rec_mode</source>
        <translation type="unfinished">This service is not available in non-recording mode.</translation>
    </message>
    <message>
        <source>tq_common_setting</source>
        <translation>Configurações</translation>
    </message>
    <message>
        <source>tq_common_setting_applied</source>
        <translation type="unfinished">Setting applied.</translation>
    </message>
    <message>
        <source>tq_common_setting_nochange</source>
        <translation type="unfinished">No settings were changed.</translation>
    </message>
    <message>
        <source>tq_common_sever_conn_failed</source>
        <translation type="unfinished">Failed to connect to the server [{0}].</translation>
    </message>
    <message>
        <source>tq_common_show_map</source>
        <translation type="unfinished">Show map</translation>
    </message>
    <message>
        <source>tq_common_size_byte</source>
        <translation type="unfinished">Bytes</translation>
    </message>
    <message>
        <source>tq_common_size_gb</source>
        <translation type="unfinished">GB</translation>
    </message>
    <message>
        <source>tq_common_size_kb</source>
        <translation type="unfinished">KB</translation>
    </message>
    <message>
        <source>tq_common_size_mb</source>
        <translation type="unfinished">MB</translation>
    </message>
    <message>
        <source>tq_common_size_tb</source>
        <translation type="unfinished">TB</translation>
    </message>
    <message>
        <source>tq_common_slave_hb</source>
        <translation type="unfinished">Slave Hollebox</translation>
    </message>
    <message>
        <source>tq_common_sort_by</source>
        <translation type="unfinished">Sort by</translation>
    </message>
    <message>
        <source>tq_common_source</source>
        <translation type="unfinished">Source</translation>
    </message>
    <message>
        <source>tq_common_tq_settings</source>
        <translation type="unfinished">Tarnwatch settings</translation>
    </message>
    <message>
        <source>tq_common_tq_site_description</source>
        <translation type="unfinished">Tarnwatch site description</translation>
    </message>
    <message>
        <source>tq_common_tq_site_keywords</source>
        <translation type="unfinished">Tarnwatch site keywords</translation>
    </message>
    <message>
        <source>tq_common_status</source>
        <translation>Status</translation>
    </message>
    <message>
        <source>tq_common_status_abnormal</source>
        <translation type="unfinished">Abnormal</translation>
    </message>
    <message>
        <source>tq_common_status_blocked</source>
        <translation type="unfinished">Blocked</translation>
    </message>
    <message>
        <source>tq_common_status_deleted</source>
        <translation type="unfinished">Deleted</translation>
    </message>
    <message>
        <source>tq_common_status_disabled</source>
        <translation type="unfinished">Disabled</translation>
    </message>
    <message>
        <source>tq_common_status_disconnected</source>
        <translation type="unfinished">Disconnected</translation>
    </message>
    <message>
        <source>tq_common_status_expired</source>
        <translation type="unfinished">Expired</translation>
    </message>
    <message>
        <source>tq_common_status_normal</source>
        <translation type="unfinished">Normal</translation>
    </message>
    <message>
        <source>tq_common_status_pass</source>
        <translation type="unfinished">Pass</translation>
    </message>
    <message>
        <source>tq_common_status_unknown</source>
        <translation type="unfinished">Unknown</translation>
    </message>
    <message>
        <source>tq_common_str_service_disabled</source>
        <translation type="unfinished">The service is disabled now.</translation>
    </message>
    <message>
        <source>tq_common_stream</source>
        <translation type="unfinished">Stream</translation>
    </message>
    <message>
        <source>tq_common_stronger_pwd</source>
        <translation type="unfinished">Stronger password</translation>
    </message>
    <message>
        <source>tq_common_submit</source>
        <translation type="unfinished">Submit</translation>
    </message>
    <message>
        <source>tq_common_tarnwatch_server</source>
        <translation type="unfinished">Server</translation>
    </message>
    <message>
        <source>tq_common_tarnwatch</source>
        <translation type="unfinished">Tarnwatch</translation>
    </message>
    <message>
        <source>tq_common_ulvomark</source>
        <translation type="unfinished">Ulvomark</translation>
    </message>
    <message>
        <source>tq_common_system</source>
        <translation type="unfinished">System</translation>
    </message>
    <message>
        <source>tq_common_system_default</source>
        <translation type="unfinished">System default</translation>
    </message>
    <message>
        <source>tq_common_system_settings</source>
        <translation type="unfinished">System settings</translation>
    </message>
    <message>
        <source>tq_common_test_connection</source>
        <translation type="unfinished">Test connection</translation>
    </message>
    <message>
        <source>tq_common_time</source>
        <translation type="unfinished">Time</translation>
    </message>
    <message>
        <source>tq_common_time_from</source>
        <translation type="unfinished">From</translation>
    </message>
    <message>
        <source>tq_common_time_interval</source>
        <translation type="unfinished">Time interval</translation>
    </message>
    <message>
        <source>tq_common_time_order</source>
        <translation type="unfinished">Creation time</translation>
    </message>
    <message>
        <source>tq_common_time_sync</source>
        <translation type="unfinished">Time Synchronization</translation>
    </message>
    <message>
        <source>tq_common_time_to</source>
        <translation type="unfinished">To</translation>
    </message>
    <message>
        <source>tq_common_time_zone</source>
        <translation type="unfinished">Time zone</translation>
    </message>
    <message>
        <source>tq_common_timespan_decrease</source>
        <translation type="unfinished">Increase timespan</translation>
    </message>
    <message>
        <source>tq_common_timespan_increase</source>
        <translation type="unfinished">Decrease timespan</translation>
    </message>
    <message>
        <source>tq_common_tip_third_party_command</source>
        <translation type="unfinished">Third party command</translation>
    </message>
    <message>
        <source>tq_common_tip_third_party_this_command</source>
        <translation type="unfinished">Third party this command</translation>
    </message>
    <message>
        <source>tq_common_to</source>
        <translation type="unfinished">To</translation>
    </message>
    <message>
        <source>tq_common_too_many_items_selected</source>
        <translation type="unfinished">Operation failed due to too many items selected.</translation>
    </message>
    <message>
        <source>tq_common_trigger_acap</source>
        <translation type="unfinished">ACAP</translation>
    </message>
    <message>
        <source>tq_common_trigger_audio</source>
        <translation type="unfinished">Audio Detection</translation>
    </message>
    <message>
        <source>tq_common_trigger_continue</source>
        <translation type="unfinished">Continuous</translation>
    </message>
    <message>
        <source>tq_common_trigger_digital_input</source>
        <translation type="unfinished">Digital Input</translation>
    </message>
    <message>
        <source>tq_common_trigger_door_acs</source>
        <translation type="unfinished">Door Access Detection</translation>
    </message>
    <message>
        <source>tq_common_trigger_door_lock</source>
        <translation type="unfinished">Door Lock Detection</translation>
    </message>
    <message>
        <source>tq_common_trigger_door_unlock</source>
        <translation type="unfinished">Door Unlock Detection</translation>
    </message>
    <message>
        <source>tq_common_trigger_doorbell</source>
        <translation type="unfinished">Doorbell Detection</translation>
    </message>
    <message>
        <source>tq_common_trigger_motion</source>
        <translation type="unfinished">Motion Detection</translation>
    </message>
    <message>
        <source>tq_common_trigger_pir</source>
        <translation type="unfinished">PIR</translation>
    </message>
    <message>
        <source>tq_common_trigger_rex</source>
        <translation type="unfinished">REX Detection</translation>
    </message>
    <message>
        <source>tq_common_trigger_tampering</source>
        <translation type="unfinished">Tampering Detection</translation>
    </message>
    <message>
        <source>tq_common_unassigned</source>
        <translation type="unfinished">Unassigned</translation>
    </message>
    <message>
        <source>tq_common_unblock</source>
        <translation type="unfinished">Unblock</translation>
    </message>
    <message>
        <source>tq_common_uninstalled</source>
        <translation type="unfinished">Uninstalled</translation>
    </message>
    <message>
        <source>tq_common_update_plugin_suggestion</source>
        <translation type="unfinished">Update plug-in suggestion</translation>
    </message>
    <message>
        <source>tq_common_upload_browse</source>
        <translation type="unfinished">Browse</translation>
    </message>
    <message>
        <source>tq_common_uploading</source>
        <translation type="unfinished">Uploading...</translation>
    </message>
    <message>
        <source>tq_common_user_account_disable</source>
        <translation type="unfinished">Disable this account</translation>
    </message>
    <message>
        <source>tq_common_user_acnt_expired</source>
        <translation type="unfinished">User account expired</translation>
    </message>
    <message>
        <source>tq_common_user_acnt_expired_date</source>
        <translation type="unfinished">User account expired date</translation>
    </message>
    <message>
        <source>tq_common_user_disable_date</source>
        <translation type="unfinished">After:</translation>
    </message>
    <message>
        <source>tq_common_user_disable_immediately</source>
        <translation type="unfinished">Immediately</translation>
    </message>
    <message>
        <source>tq_common_user_info</source>
        <translation type="unfinished">User information</translation>
    </message>
    <message>
        <source>tq_common_user_photo</source>
        <translation type="unfinished">User photo</translation>
    </message>
    <message>
        <source>tq_common_user_setting</source>
        <translation type="unfinished">User setting</translation>
    </message>
    <message>
        <source>tq_common_user_settings</source>
        <translation type="unfinished">User settings</translation>
    </message>
    <message>
        <source>tq_common_username</source>
        <translation type="unfinished">User name</translation>
    </message>
    <message>
        <source>tq_common_valid_from</source>
        <translation type="unfinished">Valid from</translation>
    </message>
    <message>
        <source>tq_common_valid_to</source>
        <translation type="unfinished">Valid to</translation>
    </message>
    <message>
        <source>tq_common_value</source>
        <translation type="unfinished">Value</translation>
    </message>
    <message>
        <source>tq_common_version</source>
        <translation type="unfinished">Version</translation>
    </message>
    <message>
        <source>tq_common_view</source>
        <translation type="unfinished">View</translation>
    </message>
    <message>
        <source>tq_common_volume_crash</source>
        <translation type="unfinished">Volume crashed</translation>
    </message>
    <message>
        <source>tq_common_volume_degrade</source>
        <translation type="unfinished">Volume degraded</translation>
    </message>
    <message>
        <source>tq_common_warn_hopwire_tunnel</source>
        <translation type="unfinished">You are connecting to your Hollebox via the Hopwire service, and the access performance might be affected. For better performance, we highly recommend you configure router port forwarding.</translation>
    </message>
    <message>
        <source>tq_common_warning</source>
        <translation type="unfinished">Warning</translation>
    </message>
    <message>
        <source>tq_common_week</source>
        <translation type="unfinished">Week</translation>
    </message>
    <message>
        <source>tq_common_weekly</source>
        <translation type="unfinished">Weekly</translation>
    </message>
    <message>
        <source>tq_common_widget_view</source>
        <translation type="unfinished">Widget view</translation>
    </message>
    <message>
        <source>tq_filter_acap_detected</source>
        <translation type="unfinished">ACAP detected</translation>
    </message>
    <message>
        <source>tq_filter_add_camera</source>
        <translation type="unfinished">Add camera</translation>
    </message>
    <message>
        <source>tq_filter_audio_detected</source>
        <translation type="unfinished">Audio detected</translation>
    </message>
    <message>
        <source>tq_filter_connection_lost</source>
        <translation type="unfinished">Connection lost</translation>
    </message>
    <message>
        <source>tq_filter_connection_resume</source>
        <translation type="unfinished">Connection resumed</translation>
    </message>
    <message>
        <source>tq_filter_del_camera</source>
        <translation type="unfinished">Delete camera</translation>
    </message>
    <message>
        <source>tq_filter_di_triggered</source>
        <translation type="unfinished">Digital input detected</translation>
    </message>
    <message>
        <source>tq_filter_door_access_detected</source>
        <translation type="unfinished">Door access detected</translation>
    </message>
    <message>
        <source>tq_filter_door_lock_detected</source>
        <translation type="unfinished">Door lock detected</translation>
    </message>
    <message>
        <source>tq_filter_door_unlock_detected</source>
        <translation type="unfinished">Door unlock detected</translation>
    </message>
    <message>
        <source>tq_filter_doorbell_detected</source>
        <translation type="unfinished">Doorbell detected</translation>
    </message>
    <message>
        <source>tq_filter_ext_di_triggered</source>
        <translation type="unfinished">External digital input triggered</translation>
    </message>
    <message>
        <source>tq_filter_la_event_detected</source>
        <translation type="unfinished">LA event detected</translation>
    </message>
    <message>
        <source>tq_filter_motion_detected</source>
        <translation type="unfinished">Motion detected</translation>
    </message>
    <message>
        <source>tq_filter_notification_event_type</source>
        <translation type="unfinished">Event Type</translation>
    </message>
    <message>
        <source>tq_filter_pir_detected</source>
        <translation type="unfinished">PIR detected</translation>
    </message>
    <message>
        <source>tq_filter_recording_failed</source>
        <translation type="unfinished">Recording failed</translation>
    </message>
    <message>
        <source>tq_filter_rex_detected</source>
        <translation type="unfinished">REX detected</translation>
    </message>
    <message>
        <source>tq_filter_rotation_limit_reached</source>
        <translation type="unfinished">Rotation limit reached</translation>
    </message>
    <message>
        <source>tq_filter_slave_hb_added</source>
        <translation type="unfinished">Slave Hollebox added</translation>
    </message>
    <message>
        <source>tq_filter_slave_hb_deleted</source>
        <translation type="unfinished">Slave Hollebox deleted</translation>
    </message>
    <message>
        <source>tq_filter_snapshot_archive_limit_reached</source>
        <translation type="unfinished">Snapshot archive limit reached</translation>
    </message>
    <message>
        <source>tq_filter_stop_archiving_limit_reached</source>
        <translation type="unfinished">Archiving stopped at its limit</translation>
    </message>
    <message>
        <source>tq_filter_stop_rec_limit_reached</source>
        <translation type="unfinished">Recording stopped at its limit</translation>
    </message>
    <message>
        <source>tq_filter_tampering_detected</source>
        <translation type="unfinished">Tampering detected</translation>
    </message>
    <message>
        <source>tq_filter_vd_added</source>
        <translation type="unfinished">Viewdeck added</translation>
    </message>
    <message>
        <source>tq_filter_vd_connection_resumed</source>
        <translation type="unfinished">Viewdeck connection resumed</translation>
    </message>
    <message>
        <source>tq_filter_vd_deleted</source>
        <translation type="unfinished">Viewdeck deleted</translation>
    </message>
    <message>
        <source>tq_generic_setting_auth_key</source>
        <translation type="unfinished">Authentication key</translation>
    </message>
    <message>
        <source>tq_generic_setting_auth_key_confirm</source>
        <translation type="unfinished">Confirm authentication key</translation>
    </message>
    <message>
        <source>tq_generic_setting_auto_del_unrecog_cam</source>
        <translation type="unfinished">Auto delete unrecog camera</translation>
    </message>
    <message>
        <source>tq_generic_setting_centralized_enable</source>
        <translation type="unfinished">Enabling Centralized Management System (CMS) allows you to manage multiple recording servers in Tarnwatch. This webpage will be refreshed. Are you sure you want to continue?</translation>
    </message>
    <message>
        <source>tq_generic_setting_centralized_slave</source>
        <translation type="unfinished">Centralized slave</translation>
    </message>
    <message>
        <source>tq_generic_setting_change_from_failover_to_others_alert</source>
        <translation type="unfinished">Switching from failover server mode to another mode will unpair this server with the host server. Are you sure you want to continue?</translation>
    </message>
    <message>
        <source>tq_generic_setting_change_from_rec_to_others_alert</source>
        <translation type="unfinished">Changing from a recording server to other settings will unpair this server with the host server. Do you want to continue?</translation>
    </message>
    <message>
        <source>tq_generic_setting_def_port_range</source>
        <translation type="unfinished">Default port range</translation>
    </message>
    <message>
        <source>tq_generic_setting_default_port_range</source>
        <translation type="unfinished">Default port range</translation>
    </message>
    <message>
        <source>tq_generic_setting_del_all_layout_confirm</source>
        <translation type="unfinished">Some data and settings of recording servers on the CMS host will be removed after the change is applied. This webpage will be refreshed. Are you sure you want to continue?</translation>
    </message>
    <message>
        <source>tq_generic_setting_init_page_set</source>
        <translation type="unfinished">Init page set</translation>
    </message>
    <message>
        <source>tq_generic_setting_init_page_set_desc</source>
        <translation type="unfinished">Init page set</translation>
    </message>
    <message>
        <source>tq_generic_setting_manual_port_range</source>
        <translation type="unfinished">Manual port range</translation>
    </message>
    <message>
        <source>tq_generic_setting_nvr_enable_local_display</source>
        <translation type="unfinished">NVR enable local display</translation>
    </message>
    <message>
        <source>tq_generic_setting_nvr_enable_local_display_tip</source>
        <translation type="unfinished">NVR enable local display</translation>
    </message>
    <message>
        <source>tq_generic_setting_nvr_local_display</source>
        <translation type="unfinished">NVR local display</translation>
    </message>
    <message>
        <source>tq_generic_setting_port_from</source>
        <translation type="unfinished">Port from</translation>
    </message>
    <message>
        <source>tq_generic_setting_port_in_used</source>
        <translation type="unfinished">Port in used</translation>
    </message>
    <message>
        <source>tq_generic_setting_port_range</source>
        <translation type="unfinished">Port range</translation>
    </message>
    <message>
        <source>tq_generic_setting_port_to</source>
        <translation type="unfinished">Port to</translation>
    </message>
    <message>
        <source>tq_generic_setting_rotate_unrecog_cam</source>
        <translation type="unfinished">Rotate unrecog camera</translation>
    </message>
    <message>
        <source>tq_generic_setting_unrecog_cam_settings</source>
        <translation type="unfinished">Unrecog camera settings</translation>
    </message>
    <message>
        <source>tq_generic_setting_video_output_module</source>
        <translation type="unfinished">Video output module</translation>
    </message>
    <message>
        <source>tq_generic_setting_viewdeck_enable</source>
        <translation type="unfinished">Viewdeck enable</translation>
    </message>
    <message>
        <source>tq_log_advanced_privilege</source>
        <translation type="unfinished">Advanced privilege</translation>
    </message>
    <message>
        <source>tq_log_arch_back_to_normal</source>
        <translation type="unfinished">Back to normal</translation>
    </message>
    <message>
        <source>tq_log_arch_cnt_100_thousand</source>
        <translation type="unfinished">100,000</translation>
    </message>
    <message>
        <source>tq_log_arch_cnt_10_mil</source>
        <translation type="unfinished">10,000,000</translation>
    </message>
    <message>
        <source>tq_log_arch_cnt_10_thousand</source>
        <translation type="unfinished">10,000</translation>
    </message>
    <message>
        <source>tq_log_arch_compress</source>
        <translation type="unfinished">Compress log archives</translation>
    </message>
    <message>
        <source>tq_log_arch_create_task</source>
        <translation type="unfinished">Create task</translation>
    </message>
    <message>
        <source>tq_log_arch_daily_archived_recordings</source>
        <translation type="unfinished">Daily archived recordings</translation>
    </message>
    <message>
        <source>tq_log_arch_delayed</source>
        <translation type="unfinished">Delayed</translation>
    </message>
    <message>
        <source>tq_log_arch_delete_task</source>
        <translation type="unfinished">Delete task</translation>
    </message>
    <message>
        <source>tq_log_arch_dest</source>
        <translation type="unfinished">Destination</translation>
    </message>
    <message>
        <source>tq_log_arch_disconnected</source>
        <translation type="unfinished">Disconnected</translation>
    </message>
    <message>
        <source>tq_log_arch_edit_task</source>
        <translation type="unfinished">Edit task</translation>
    </message>
    <message>
        <source>tq_log_arch_file_complete</source>
        <translation type="unfinished">File complete</translation>
    </message>
    <message>
        <source>tq_log_arch_fmt_txt</source>
        <translation type="unfinished">Archive logs as text format in addition to default format</translation>
    </message>
    <message>
        <source>tq_log_arch_incompatible</source>
        <translation type="unfinished">Incompatible</translation>
    </message>
    <message>
        <source>tq_log_arch_kept_days</source>
        <translation type="unfinished">Keep logs within</translation>
    </message>
    <message>
        <source>tq_log_arch_kept_rec_num</source>
        <translation type="unfinished">Limit the number of archived logs</translation>
    </message>
    <message>
        <source>tq_log_arch_kept_size_mb</source>
        <translation type="unfinished">Limit the archive size</translation>
    </message>
    <message>
        <source>tq_log_arch_rotate_by_day_limit</source>
        <translation type="unfinished">Rotate by day limit</translation>
    </message>
    <message>
        <source>tq_log_arch_rotate_by_size_limit</source>
        <translation type="unfinished">Rotate by size limit</translation>
    </message>
    <message>
        <source>tq_log_arch_rotate_dueto_nospace</source>
        <translation type="unfinished">Rotate dueto nospace</translation>
    </message>
    <message>
        <source>tq_log_arch_rules</source>
        <translation type="unfinished">Rotation Rules</translation>
    </message>
    <message>
        <source>tq_log_arch_settings</source>
        <translation type="unfinished">Archive Settings</translation>
    </message>
    <message>
        <source>tq_log_arch_stop_archive_dueto_nospace</source>
        <translation type="unfinished">Stop archive dueto nospace</translation>
    </message>
    <message>
        <source>tq_log_arch_storage_dest</source>
        <translation type="unfinished">Storage Destination for Archives</translation>
    </message>
    <message>
        <source>tq_log_arch_task_disable</source>
        <translation type="unfinished">Task disable</translation>
    </message>
    <message>
        <source>tq_log_arch_task_enable</source>
        <translation type="unfinished">Task enable</translation>
    </message>
    <message>
        <source>tq_log_arch_unauthorized</source>
        <translation type="unfinished">Unauthorized</translation>
    </message>
    <message>
        <source>tq_log_archiving_task_completed</source>
        <translation type="unfinished">Archiving task completed</translation>
    </message>
    <message>
        <source>tq_log_as_noti_setting_in_hollex</source>
        <translation type="unfinished">As notification setting in Hollex</translation>
    </message>
    <message>
        <source>tq_log_batch_setting_tip</source>
        <translation type="unfinished">Batch setting</translation>
    </message>
    <message>
        <source>tq_log_cam_codec_activation_failed</source>
        <translation type="unfinished">The camera's codec could not be activated.</translation>
    </message>
    <message>
        <source>tq_log_camera_irrelative_log</source>
        <translation type="unfinished">Non-device-related</translation>
    </message>
    <message>
        <source>tq_log_centrailized_mode</source>
        <translation type="unfinished">Centralized mode</translation>
    </message>
    <message>
        <source>tq_log_centrailized_setting</source>
        <translation type="unfinished">Centralized setting</translation>
    </message>
    <message>
        <source>tq_log_certification</source>
        <translation type="unfinished">Certificate</translation>
    </message>
    <message>
        <source>tq_log_cfm_all_log_clear</source>
        <translation type="unfinished">Are you sure to delete all logs?</translation>
    </message>
    <message>
        <source>tq_log_cfm_categ_filtered_log_clear</source>
        <translation type="unfinished">All filtered logs in this category (total {0}) will be deleted. Do you want to continue?</translation>
    </message>
    <message>
        <source>tq_log_cfm_categ_log_clear</source>
        <translation type="unfinished">All logs in this category (total {0}) will be deleted. Do you want to continue?</translation>
    </message>
    <message>
        <source>tq_log_cfm_filtered_log_clear</source>
        <translation type="unfinished">All filtered logs (total {0}) will be deleted. Do you want to continue?</translation>
    </message>
    <message>
        <source>tq_log_clear_all</source>
        <translation type="unfinished">Clear all</translation>
    </message>
    <message>
        <source>tq_log_clear_category</source>
        <translation type="unfinished">Clear this category</translation>
    </message>
    <message>
        <source>tq_log_clear_filtered</source>
        <translation type="unfinished">Clear filtered items</translation>
    </message>
    <message>
        <source>tq_log_clear_filtered_category</source>
        <translation type="unfinished">Clear filtered items in this category</translation>
    </message>
    <message>
        <source>tq_log_codec_activation_succeed</source>
        <translation type="unfinished">Codec activation succeed</translation>
    </message>
    <message>
        <source>tq_log_custom_notification</source>
        <translation type="unfinished">Custom notification</translation>
    </message>
    <message>
        <source>tq_log_description</source>
        <translation type="unfinished">Description</translation>
    </message>
    <message>
        <source>tq_log_download_all</source>
        <translation type="unfinished">Download all</translation>
    </message>
    <message>
        <source>tq_log_download_category</source>
        <translation type="unfinished">Download this category</translation>
    </message>
    <message>
        <source>tq_log_download_filtered</source>
        <translation type="unfinished">Download filtered items</translation>
    </message>
    <message>
        <source>tq_log_download_filtered_category</source>
        <translation type="unfinished">Download filtered items in this category</translation>
    </message>
    <message>
        <source>tq_log_edge_storage_download_finished</source>
        <translation type="unfinished">Edge storage download finished</translation>
    </message>
    <message>
        <source>tq_log_enable_tls</source>
        <translation type="unfinished">Enable secure connection (SSL)</translation>
    </message>
    <message>
        <source>tq_log_event_download</source>
        <translation type="unfinished">Event download</translation>
    </message>
    <message>
        <source>tq_log_failed_apply_to_server</source>
        <translation type="unfinished">The settings could not be applied to the server.</translation>
    </message>
    <message>
        <source>tq_log_host_server</source>
        <translation type="unfinished">Host server</translation>
    </message>
    <message>
        <source>tq_log_import_crt</source>
        <translation type="unfinished">Import certificate</translation>
    </message>
    <message>
        <source>tq_log_iomodule_add_failed</source>
        <translation type="unfinished">The I/O module could not be added.</translation>
    </message>
    <message>
        <source>tq_log_iomodule_added</source>
        <translation type="unfinished">Added</translation>
    </message>
    <message>
        <source>tq_log_iomodule_conn_lost</source>
        <translation type="unfinished">The I/O module lost its connection.</translation>
    </message>
    <message>
        <source>tq_log_iomodule_conn_recovered</source>
        <translation type="unfinished">Connection recovered</translation>
    </message>
    <message>
        <source>tq_log_iomodule_conn_unauthorized</source>
        <translation type="unfinished">The I/O module refused the user name or password.</translation>
    </message>
    <message>
        <source>tq_log_iomodule_delete_failed</source>
        <translation type="unfinished">The I/O module could not be deleted.</translation>
    </message>
    <message>
        <source>tq_log_iomodule_deleted</source>
        <translation type="unfinished">Deleted</translation>
    </message>
    <message>
        <source>tq_log_iomodule_disabled</source>
        <translation type="unfinished">Disabled</translation>
    </message>
    <message>
        <source>tq_log_iomodule_edit_failed</source>
        <translation type="unfinished">The I/O module could not be edited.</translation>
    </message>
    <message>
        <source>tq_log_iomodule_edited</source>
        <translation type="unfinished">Edited</translation>
    </message>
    <message>
        <source>tq_log_iomodule_enabled</source>
        <translation type="unfinished">Enabled</translation>
    </message>
    <message>
        <source>tq_log_local_display_login_failed</source>
        <translation type="unfinished">Local Display could not log in.</translation>
    </message>
    <message>
        <source>tq_log_local_display_setting_change</source>
        <translation type="unfinished">Setting change</translation>
    </message>
    <message>
        <source>tq_log_log_batch_edit</source>
        <translation type="unfinished">Batch Edit Logs</translation>
    </message>
    <message>
        <source>tq_log_log_clear</source>
        <translation type="unfinished">Clear</translation>
    </message>
    <message>
        <source>tq_log_log_desc</source>
        <translation type="unfinished">Event</translation>
    </message>
    <message>
        <source>tq_log_log_error</source>
        <translation type="unfinished">Error</translation>
    </message>
    <message>
        <source>tq_log_log_information</source>
        <translation type="unfinished">Information</translation>
    </message>
    <message>
        <source>tq_log_log_msg_display_setting</source>
        <translation type="unfinished">Display setting</translation>
    </message>
    <message>
        <source>tq_log_log_number</source>
        <translation type="unfinished">Number</translation>
    </message>
    <message>
        <source>tq_log_log_of_deleted_file</source>
        <translation type="unfinished">Log of deleted recording files</translation>
    </message>
    <message>
        <source>tq_log_log_save</source>
        <translation type="unfinished">Download</translation>
    </message>
    <message>
        <source>tq_log_log_settings</source>
        <translation type="unfinished">Log Settings</translation>
    </message>
    <message>
        <source>tq_log_log_time</source>
        <translation type="unfinished">Time</translation>
    </message>
    <message>
        <source>tq_log_log_title</source>
        <translation type="unfinished">Title</translation>
    </message>
    <message>
        <source>tq_log_log_type</source>
        <translation type="unfinished">Type</translation>
    </message>
    <message>
        <source>tq_log_log_warning</source>
        <translation type="unfinished">Warning</translation>
    </message>
    <message>
        <source>tq_log_logcenter_client</source>
        <translation type="unfinished">Log center client</translation>
    </message>
    <message>
        <source>tq_log_mobile_noti_setting</source>
        <translation type="unfinished">Mobile notification setting</translation>
    </message>
    <message>
        <source>tq_log_mountable_rec_dir_in_external_device</source>
        <translation type="unfinished">Mountable recording folder in external device</translation>
    </message>
    <message>
        <source>tq_log_msg_abnormal_storage</source>
        <translation type="unfinished">Abnormal storage</translation>
    </message>
    <message>
        <source>tq_log_msg_access_rule_add</source>
        <translation type="unfinished">Access rule add</translation>
    </message>
    <message>
        <source>tq_log_msg_access_rule_delete</source>
        <translation type="unfinished">Access rule delete</translation>
    </message>
    <message>
        <source>tq_log_msg_actionrule_add</source>
        <translation type="unfinished">Actionrule add</translation>
    </message>
    <message>
        <source>tq_log_msg_actionrule_delete</source>
        <translation type="unfinished">Actionrule delete</translation>
    </message>
    <message>
        <source>tq_log_msg_actionrule_disabled</source>
        <translation type="unfinished">Actionrule disabled</translation>
    </message>
    <message>
        <source>tq_log_msg_actionrule_edit</source>
        <translation type="unfinished">Actionrule edit</translation>
    </message>
    <message>
        <source>tq_log_msg_actionrule_edit_event</source>
        <translation type="unfinished">Actionrule edit event</translation>
    </message>
    <message>
        <source>tq_log_msg_actionrule_enable</source>
        <translation type="unfinished">Actionrule enable</translation>
    </message>
    <message>
        <source>tq_log_msg_actionrule_rename</source>
        <translation type="unfinished">Actionrule rename</translation>
    </message>
    <message>
        <source>tq_log_msg_addons_action</source>
        <translation type="unfinished">Add-ons action</translation>
    </message>
    <message>
        <source>tq_log_msg_alert_cam_rotate_filetime_limit</source>
        <translation type="unfinished">Camera rotate filetime limit</translation>
    </message>
    <message>
        <source>tq_log_msg_alert_cam_rotate_size_limit</source>
        <translation type="unfinished">Camera rotate size limit</translation>
    </message>
    <message>
        <source>tq_log_msg_alert_cam_rotate_volume_limit</source>
        <translation type="unfinished">Camera rotate volume limit</translation>
    </message>
    <message>
        <source>tq_log_msg_alert_rotate_filetime_limit</source>
        <translation type="unfinished">Rotate filetime limit</translation>
    </message>
    <message>
        <source>tq_log_msg_alert_rotate_log_by_cam</source>
        <translation type="unfinished">Rotate log by camera</translation>
    </message>
    <message>
        <source>tq_log_msg_alert_rotate_logtime_limit</source>
        <translation type="unfinished">Rotate logtime limit</translation>
    </message>
    <message>
        <source>tq_log_msg_alert_rotate_size_limit</source>
        <translation type="unfinished">Rotate size limit</translation>
    </message>
    <message>
        <source>tq_log_msg_alert_rotate_volume_limit</source>
        <translation type="unfinished">Rotate volume limit</translation>
    </message>
    <message>
        <source>tq_log_msg_audio_pattern_add</source>
        <translation type="unfinished">Audio pattern add</translation>
    </message>
    <message>
        <source>tq_log_msg_audio_pattern_delete</source>
        <translation type="unfinished">Audio pattern delete</translation>
    </message>
    <message>
        <source>tq_log_msg_audio_pattern_modified</source>
        <translation type="unfinished">Audio pattern modified</translation>
    </message>
    <message>
        <source>tq_log_msg_cam_add_failed</source>
        <translation type="unfinished">The camera could not be added.</translation>
    </message>
    <message>
        <source>tq_log_msg_cam_app_edited</source>
        <translation type="unfinished">Camera app edited</translation>
    </message>
    <message>
        <source>tq_log_msg_cam_conn_lost</source>
        <translation type="unfinished">Camera {0} lost its connection.</translation>
    </message>
    <message>
        <source>tq_log_msg_cam_conn_recovered</source>
        <translation type="unfinished">Camera {0} is connected again.</translation>
    </message>
    <message>
        <source>tq_log_msg_cam_conn_stream_error</source>
        <translation type="unfinished">The camera's stream could not be received.</translation>
    </message>
    <message>
        <source>tq_log_msg_cam_conn_unauthorized</source>
        <translation type="unfinished">The camera refused the user name or password.</translation>
    </message>
    <message>
        <source>tq_log_msg_cam_delete_failed</source>
        <translation type="unfinished">The camera could not be deleted.</translation>
    </message>
    <message>
        <source>tq_log_msg_cam_deleted</source>
        <translation type="unfinished">Camera deleted</translation>
    </message>
    <message>
        <source>tq_log_msg_cam_disable_failed</source>
        <translation type="unfinished">The camera could not be disabled.</translation>
    </message>
    <message>
        <source>tq_log_msg_cam_disabled</source>
        <translation type="unfinished">Camera disabled</translation>
    </message>
    <message>
        <source>tq_log_msg_cam_edit_failed</source>
        <translation type="unfinished">The camera could not be edited.</translation>
    </message>
    <message>
        <source>tq_log_msg_cam_edited</source>
        <translation type="unfinished">Camera edited</translation>
    </message>
    <message>
        <source>tq_log_msg_cam_enable_failed</source>
        <translation type="unfinished">The camera could not be enabled.</translation>
    </message>
    <message>
        <source>tq_log_msg_cam_enabled</source>
        <translation type="unfinished">Camera enabled</translation>
    </message>
    <message>
        <source>tq_log_msg_cam_grp_add</source>
        <translation type="unfinished">Camera group add</translation>
    </message>
    <message>
        <source>tq_log_msg_cam_grp_del</source>
        <translation type="unfinished">Camera group delete</translation>
    </message>
    <message>
        <source>tq_log_msg_cam_grp_edited</source>
        <translation type="unfinished">Camera group edited</translation>
    </message>
    <message>
        <source>tq_log_msg_cam_image_reso_error</source>
        <translation type="unfinished">The camera's image resolution is not supported.</translation>
    </message>
    <message>
        <source>tq_log_msg_cam_restart</source>
        <translation type="unfinished">Camera restart</translation>
    </message>
    <message>
        <source>tq_log_msg_cam_rotation_reach_datelimit</source>
        <translation type="unfinished">Camera rotation reach datelimit</translation>
    </message>
    <message>
        <source>tq_log_msg_cam_rotation_reach_sizelimit</source>
        <translation type="unfinished">Camera rotation reach sizelimit</translation>
    </message>
    <message>
        <source>tq_log_msg_cam_rotation_reach_spacelimit</source>
        <translation type="unfinished">Camera rotation reach spacelimit</translation>
    </message>
    <message>
        <source>tq_log_msg_cam_setting_change</source>
        <translation type="unfinished">Camera setting change</translation>
    </message>
    <message>
        <source>tq_log_msg_cardholder_add</source>
        <translation type="unfinished">Cardholder add</translation>
    </message>
    <message>
        <source>tq_log_msg_cardholder_block</source>
        <translation type="unfinished">Cardholder block</translation>
    </message>
    <message>
        <source>tq_log_msg_cardholder_delete</source>
        <translation type="unfinished">Cardholder delete</translation>
    </message>
    <message>
        <source>tq_log_msg_cardholder_edit</source>
        <translation type="unfinished">Cardholder edit</translation>
    </message>
    <message>
        <source>tq_log_msg_cardholder_unblock</source>
        <translation type="unfinished">Cardholder unblock</translation>
    </message>
    <message>
        <source>tq_log_msg_cms_clear_log_failed</source>
        <translation type="unfinished">The logs could not be cleared through CMS.</translation>
    </message>
    <message>
        <source>tq_log_msg_cms_del_recording_failed</source>
        <translation type="unfinished">The recordings could not be deleted through CMS.</translation>
    </message>
    <message>
        <source>tq_log_msg_cms_del_snapshot_failed</source>
        <translation type="unfinished">The snapshots could not be deleted through CMS.</translation>
    </message>
    <message>
        <source>tq_log_msg_cms_depart</source>
        <translation type="unfinished">CMS depart</translation>
    </message>
    <message>
        <source>tq_log_msg_cms_join</source>
        <translation type="unfinished">CMS join</translation>
    </message>
    <message>
        <source>tq_log_msg_cms_lock_recording_failed</source>
        <translation type="unfinished">The recordings could not be locked through CMS.</translation>
    </message>
    <message>
        <source>tq_log_msg_cms_lock_snapshot_failed</source>
        <translation type="unfinished">The snapshots could not be locked through CMS.</translation>
    </message>
    <message>
        <source>tq_log_msg_cms_serv_status</source>
        <translation type="unfinished">CMS server status</translation>
    </message>
    <message>
        <source>tq_log_msg_cms_trunc_recording_failed</source>
        <translation type="unfinished">The recordings could not be truncated through CMS.</translation>
    </message>
    <message>
        <source>tq_log_msg_cms_unlock_recording_failed</source>
        <translation type="unfinished">The recordings could not be unlocked through CMS.</translation>
    </message>
    <message>
        <source>tq_log_msg_cms_unlock_snapshot_failed</source>
        <translation type="unfinished">The snapshots could not be unlocked through CMS.</translation>
    </message>
    <message>
        <source>tq_log_msg_ctrler_add</source>
        <translation type="unfinished">Controller add</translation>
    </message>
    <message>
        <source>tq_log_msg_ctrler_conn_lost</source>
        <translation type="unfinished">The controller lost its connection.</translation>
    </message>
    <message>
        <source>tq_log_msg_ctrler_conn_recovered</source>
        <translation type="unfinished">Controller connection recovered</translation>
    </message>
    <message>
        <source>tq_log_msg_ctrler_conn_unauthorized</source>
        <translation type="unfinished">The controller refused the user name or password.</translation>
    </message>
    <message>
        <source>tq_log_msg_ctrler_delete</source>
        <translation type="unfinished">Controller delete</translation>
    </message>
    <message>
        <source>tq_log_msg_ctrler_disable</source>
        <translation type="unfinished">Controller disable</translation>
    </message>
    <message>
        <source>tq_log_msg_ctrler_edit</source>
        <translation type="unfinished">Controller edit</translation>
    </message>
    <message>
        <source>tq_log_msg_ctrler_edit_adv_setting</source>
        <translation type="unfinished">Controller edit adv setting</translation>
    </message>
    <message>
        <source>tq_log_msg_ctrler_enable</source>
        <translation type="unfinished">Controller enable</translation>
    </message>
    <message>
        <source>tq_log_msg_ctrler_filter_log_acknowledge</source>
        <translation type="unfinished">Controller filter log acknowledge</translation>
    </message>
    <message>
        <source>tq_log_msg_ctrler_filter_log_clear</source>
        <translation type="unfinished">Controller filter log clear</translation>
    </message>
    <message>
        <source>tq_log_msg_ctrler_filter_log_download</source>
        <translation type="unfinished">Controller filter log download</translation>
    </message>
    <message>
        <source>tq_log_msg_ctrler_log_acknowledge</source>
        <translation type="unfinished">Controller log acknowledge</translation>
    </message>
    <message>
        <source>tq_log_msg_ctrler_log_clear</source>
        <translation type="unfinished">Controller log clear</translation>
    </message>
    <message>
        <source>tq_log_msg_ctrler_log_download</source>
        <translation type="unfinished">Controller log download</translation>
    </message>
    <message>
        <source>tq_log_msg_ctrler_status_changed</source>
        <translation type="unfinished">Controller status changed</translation>
    </message>
    <message>
        <source>tq_log_msg_date_limit_reached_stop_archiving</source>
        <translation type="unfinished">Date limit reached stop archiving</translation>
    </message>
    <message>
        <source>tq_log_msg_date_limit_reached_stop_cam_rec</source>
        <translation type="unfinished">Date limit reached stop camera recording</translation>
    </message>
    <message>
        <source>tq_log_msg_dev_added</source>
        <translation type="unfinished">Device added</translation>
    </message>
    <message>
        <source>tq_log_msg_dev_delete_failed</source>
        <translation type="unfinished">The device could not be deleted.</translation>
    </message>
    <message>
        <source>tq_log_msg_dev_deleted</source>
        <translation type="unfinished">Device deleted</translation>
    </message>
    <message>
        <source>tq_log_msg_dev_disable_failed</source>
        <translation type="unfinished">The device could not be disabled.</translation>
    </message>
    <message>
        <source>tq_log_msg_dev_disabled</source>
        <translation type="unfinished">Device disabled</translation>
    </message>
    <message>
        <source>tq_log_msg_dev_enable_failed</source>
        <translation type="unfinished">The device could not be enabled.</translation>
    </message>
    <message>
        <source>tq_log_msg_dev_enabled</source>
        <translation type="unfinished">Device enabled</translation>
    </message>
    <message>
        <source>tq_log_msg_dev_lock</source>
        <translation type="unfinished">Device lock</translation>
    </message>
    <message>
        <source>tq_log_msg_dev_lock_failed</source>
        <translation type="unfinished">The device could not be locked.</translation>
    </message>
    <message>
        <source>tq_log_msg_dev_resumed</source>
        <translation type="unfinished">Device resumed</translation>
    </message>
    <message>
        <source>tq_log_msg_dev_unlock</source>
        <translation type="unfinished">Device unlock</translation>
    </message>
    <message>
        <source>tq_log_msg_dev_unlock_failed</source>
        <translation type="unfinished">The device could not be unlocked.</translation>
    </message>
    <message>
        <source>tq_log_msg_door_edit</source>
        <translation type="unfinished">Door edit</translation>
    </message>
    <message>
        <source>tq_log_msg_door_priv_edit</source>
        <translation type="unfinished">Door privilege edit</translation>
    </message>
    <message>
        <source>tq_log_msg_door_setting_change</source>
        <translation type="unfinished">Door setting change</translation>
    </message>
    <message>
        <source>tq_log_msg_email_setting_change</source>
        <translation type="unfinished">Email setting change</translation>
    </message>
    <message>
        <source>tq_log_msg_emap_added</source>
        <translation type="unfinished">E-map added</translation>
    </message>
    <message>
        <source>tq_log_msg_emap_del</source>
        <translation type="unfinished">E-map delete</translation>
    </message>
    <message>
        <source>tq_log_msg_emap_edited</source>
        <translation type="unfinished">E-map edited</translation>
    </message>
    <message>
        <source>tq_log_msg_emap_rename</source>
        <translation type="unfinished">E-map rename</translation>
    </message>
    <message>
        <source>tq_log_msg_event_del_multi</source>
        <translation type="unfinished">Event delete multi</translation>
    </message>
    <message>
        <source>tq_log_msg_event_delete</source>
        <translation type="unfinished">Event delete</translation>
    </message>
    <message>
        <source>tq_log_msg_event_disable</source>
        <translation type="unfinished">Event disable</translation>
    </message>
    <message>
        <source>tq_log_msg_event_download</source>
        <translation type="unfinished">Event download</translation>
    </message>
    <message>
        <source>tq_log_msg_event_edit_unrecog_cam</source>
        <translation type="unfinished">Event edit unrecog camera</translation>
    </message>
    <message>
        <source>tq_log_msg_event_enable</source>
        <translation type="unfinished">Event enable</translation>
    </message>
    <message>
        <source>tq_log_msg_event_export</source>
        <translation type="unfinished">Event export</translation>
    </message>
    <message>
        <source>tq_log_msg_event_export_delete</source>
        <translation type="unfinished">Event export delete</translation>
    </message>
    <message>
        <source>tq_log_msg_event_lock</source>
        <translation type="unfinished">Event lock</translation>
    </message>
    <message>
        <source>tq_log_msg_event_mount</source>
        <translation type="unfinished">Event mount</translation>
    </message>
    <message>
        <source>tq_log_msg_event_mount_del</source>
        <translation type="unfinished">Event mount delete</translation>
    </message>
    <message>
        <source>tq_log_msg_event_unlock</source>
        <translation type="unfinished">Event unlock</translation>
    </message>
    <message>
        <source>tq_log_msg_export_starting</source>
        <translation type="unfinished">Export starting</translation>
    </message>
    <message>
        <source>tq_log_msg_failover_finished</source>
        <translation type="unfinished">Failover finished</translation>
    </message>
    <message>
        <source>tq_log_msg_failover_recover_start</source>
        <translation type="unfinished">Failover recover start</translation>
    </message>
    <message>
        <source>tq_log_msg_failover_recover_stop</source>
        <translation type="unfinished">Failover recover stop</translation>
    </message>
    <message>
        <source>tq_log_msg_failover_start</source>
        <translation type="unfinished">Failover start</translation>
    </message>
    <message>
        <source>tq_log_msg_filtered_log_clear</source>
        <translation type="unfinished">Filtered log clear</translation>
    </message>
    <message>
        <source>tq_log_msg_generic_setting_change</source>
        <translation type="unfinished">Generic setting change</translation>
    </message>
    <message>
        <source>tq_log_msg_home_mode_enter</source>
        <translation type="unfinished">Home mode enter</translation>
    </message>
    <message>
        <source>tq_log_msg_home_mode_leave</source>
        <translation type="unfinished">Home mode leave</translation>
    </message>
    <message>
        <source>tq_log_msg_home_mode_setting_changed</source>
        <translation type="unfinished">Home mode setting changed</translation>
    </message>
    <message>
        <source>tq_log_msg_iva_settings_added</source>
        <translation type="unfinished">Video analytics settings added</translation>
    </message>
    <message>
        <source>tq_log_msg_iva_settings_changed</source>
        <translation type="unfinished">Video analytics settings changed</translation>
    </message>
    <message>
        <source>tq_log_msg_iva_settings_deleted</source>
        <translation type="unfinished">Video analytics settings deleted</translation>
    </message>
    <message>
        <source>tq_log_msg_iva_settings_disabled</source>
        <translation type="unfinished">Video analytics settings disabled</translation>
    </message>
    <message>
        <source>tq_log_msg_iva_settings_enabled</source>
        <translation type="unfinished">Video analytics settings enabled</translation>
    </message>
    <message>
        <source>tq_log_msg_joystick_pluged</source>
        <translation type="unfinished">Joystick plugged</translation>
    </message>
    <message>
        <source>tq_log_msg_joystick_unpluged</source>
        <translation type="unfinished">Joystick unplugged</translation>
    </message>
    <message>
        <source>tq_log_msg_layout_added</source>
        <translation type="unfinished">Layout added</translation>
    </message>
    <message>
        <source>tq_log_msg_layout_delete</source>
        <translation type="unfinished">Layout delete</translation>
    </message>
    <message>
        <source>tq_log_msg_layout_edit</source>
        <translation type="unfinished">Layout edit</translation>
    </message>
    <message>
        <source>tq_log_msg_layout_rename</source>
        <translation type="unfinished">Layout rename</translation>
    </message>
    <message>
        <source>tq_log_msg_log_clear</source>
        <translation type="unfinished">Log clear</translation>
    </message>
    <message>
        <source>tq_log_msg_log_edit_adv_setting</source>
        <translation type="unfinished">Log edit adv setting</translation>
    </message>
    <message>
        <source>tq_log_msg_log_exported</source>
        <translation type="unfinished">Log exported</translation>
    </message>
    <message>
        <source>tq_log_msg_md_setting_change</source>
        <translation type="unfinished">Motion detection setting change</translation>
    </message>
    <message>
        <source>tq_log_msg_migrate_in</source>
        <translation type="unfinished">Migrate in</translation>
    </message>
    <message>
        <source>tq_log_msg_migrate_out</source>
        <translation type="unfinished">Migrate out</translation>
    </message>
    <message>
        <source>tq_log_msg_new_camera_added</source>
        <translation type="unfinished">New camera added</translation>
    </message>
    <message>
        <source>tq_log_msg_notify_edit_message</source>
        <translation type="unfinished">Notification edit message</translation>
    </message>
    <message>
        <source>tq_log_msg_notify_edit_schedule</source>
        <translation type="unfinished">Notification edit schedule</translation>
    </message>
    <message>
        <source>tq_log_msg_notify_edit_setting</source>
        <translation type="unfinished">Notification edit setting</translation>
    </message>
    <message>
        <source>tq_log_msg_notify_edit_type</source>
        <translation type="unfinished">Notification edit type</translation>
    </message>
    <message>
        <source>tq_log_msg_notify_mail_send_failed</source>
        <translation type="unfinished">Failed to send the e-mail.</translation>
    </message>
    <message>
        <source>tq_log_msg_notify_push_serv_send_failed</source>
        <translation type="unfinished">Notification push server send failed</translation>
    </message>
    <message>
        <source>tq_log_msg_notify_sms_send_failed</source>
        <translation type="unfinished">Notification SMS send failed</translation>
    </message>
    <message>
        <source>tq_log_msg_out_of_storage</source>
        <translation type="unfinished">Out of storage</translation>
    </message>
    <message>
        <source>tq_log_msg_pos_add_failed</source>
        <translation type="unfinished">The POS device could not be added.</translation>
    </message>
    <message>
        <source>tq_log_msg_pos_added</source>
        <translation type="unfinished">POS added</translation>
    </message>
    <message>
        <source>tq_log_msg_pos_delete_failed</source>
        <translation type="unfinished">The POS device could not be deleted.</translation>
    </message>
    <message>
        <source>tq_log_msg_pos_deleted</source>
        <translation type="unfinished">POS deleted</translation>
    </message>
    <message>
        <source>tq_log_msg_pos_disable_failed</source>
        <translation type="unfinished">The POS device could not be disabled.</translation>
    </message>
    <message>
        <source>tq_log_msg_pos_disabled</source>
        <translation type="unfinished">POS disabled</translation>
    </message>
    <message>
        <source>tq_log_msg_pos_edit_failed</source>
        <translation type="unfinished">The POS device could not be edited.</translation>
    </message>
    <message>
        <source>tq_log_msg_pos_enable_failed</source>
        <translation type="unfinished">The POS device could not be enabled.</translation>
    </message>
    <message>
        <source>tq_log_msg_pos_enabled</source>
        <translation type="unfinished">POS enabled</translation>
    </message>
    <message>
        <source>tq_log_msg_pos_log_delete_all</source>
        <translation type="unfinished">POS log delete all</translation>
    </message>
    <message>
        <source>tq_log_msg_pos_log_delete_selected</source>
        <translation type="unfinished">POS log delete selected</translation>
    </message>
    <message>
        <source>tq_log_msg_pos_log_lock</source>
        <translation type="unfinished">POS log lock</translation>
    </message>
    <message>
        <source>tq_log_msg_pos_log_unlock</source>
        <translation type="unfinished">POS log unlock</translation>
    </message>
    <message>
        <source>tq_log_msg_pos_setting_changed</source>
        <translation type="unfinished">POS setting changed</translation>
    </message>
    <message>
        <source>tq_log_msg_pos_setting_changed_to</source>
        <translation type="unfinished">POS setting changed to</translation>
    </message>
    <message>
        <source>tq_log_msg_privprofile_add</source>
        <translation type="unfinished">Privilege profile add</translation>
    </message>
    <message>
        <source>tq_log_msg_privprofile_authobj_modified</source>
        <translation type="unfinished">Privilege profile authobj modified</translation>
    </message>
    <message>
        <source>tq_log_msg_privprofile_delete</source>
        <translation type="unfinished">Privilege profile delete</translation>
    </message>
    <message>
        <source>tq_log_msg_privprofile_rename</source>
        <translation type="unfinished">Privilege profile rename</translation>
    </message>
    <message>
        <source>tq_log_msg_privprofile_setting_changed</source>
        <translation type="unfinished">Privilege profile setting changed</translation>
    </message>
    <message>
        <source>tq_log_msg_push_serv_setting_change</source>
        <translation type="unfinished">Push server setting change</translation>
    </message>
    <message>
        <source>tq_log_msg_rec_storage_added</source>
        <translation type="unfinished">Recording storage added</translation>
    </message>
    <message>
        <source>tq_log_msg_rec_storage_deleted</source>
        <translation type="unfinished">Recording storage deleted</translation>
    </message>
    <message>
        <source>tq_log_msg_restarted</source>
        <translation type="unfinished">Restarted</translation>
    </message>
    <message>
        <source>tq_log_msg_rotation_reach_datelimit</source>
        <translation type="unfinished">Rotation reach datelimit</translation>
    </message>
    <message>
        <source>tq_log_msg_rotation_reach_sizelimit</source>
        <translation type="unfinished">Rotation reach sizelimit</translation>
    </message>
    <message>
        <source>tq_log_msg_rotation_reach_spacelimit</source>
        <translation type="unfinished">Rotation reach spacelimit</translation>
    </message>
    <message>
        <source>tq_log_msg_send_test_log</source>
        <translation type="unfinished">Send test log</translation>
    </message>
    <message>
        <source>tq_log_msg_server_disable</source>
        <translation type="unfinished">Server disable</translation>
    </message>
    <message>
        <source>tq_log_msg_server_edited</source>
        <translation type="unfinished">Server edited</translation>
    </message>
    <message>
        <source>tq_log_msg_server_enable</source>
        <translation type="unfinished">Server enable</translation>
    </message>
    <message>
        <source>tq_log_msg_server_lock</source>
        <translation type="unfinished">Server lock</translation>
    </message>
    <message>
        <source>tq_log_msg_server_unlock</source>
        <translation type="unfinished">Server unlock</translation>
    </message>
    <message>
        <source>tq_log_msg_setting_changed</source>
        <translation type="unfinished">Setting changed</translation>
    </message>
    <message>
        <source>tq_log_msg_size_limit_reached_stop_archiving</source>
        <translation type="unfinished">Size limit reached stop archiving</translation>
    </message>
    <message>
        <source>tq_log_msg_size_limit_reached_stop_cam_rec</source>
        <translation type="unfinished">Size limit reached stop camera recording</translation>
    </message>
    <message>
        <source>tq_log_msg_sms_setting_change</source>
        <translation type="unfinished">SMS setting change</translation>
    </message>
    <message>
        <source>tq_log_msg_snapshot_del_selected</source>
        <translation type="unfinished">Snapshot delete selected</translation>
    </message>
    <message>
        <source>tq_log_msg_snapshot_delete</source>
        <translation type="unfinished">Snapshot delete</translation>
    </message>
    <message>
        <source>tq_log_msg_snapshot_download</source>
        <translation type="unfinished">Snapshot download</translation>
    </message>
    <message>
        <source>tq_log_msg_snapshot_edit</source>
        <translation type="unfinished">Snapshot edit</translation>
    </message>
    <message>
        <source>tq_log_msg_snapshot_edit_append_timestamp</source>
        <translation type="unfinished">Snapshot edit append timestamp</translation>
    </message>
    <message>
        <source>tq_log_msg_snapshot_edit_archive</source>
        <translation type="unfinished">Snapshot edit archive</translation>
    </message>
    <message>
        <source>tq_log_msg_snapshot_edit_display_duration</source>
        <translation type="unfinished">Snapshot edit display duration</translation>
    </message>
    <message>
        <source>tq_log_msg_snapshot_lock</source>
        <translation type="unfinished">Snapshot lock</translation>
    </message>
    <message>
        <source>tq_log_msg_snapshot_unlock</source>
        <translation type="unfinished">Snapshot unlock</translation>
    </message>
    <message>
        <source>tq_log_msg_started</source>
        <translation type="unfinished">Started</translation>
    </message>
    <message>
        <source>tq_log_msg_stopped</source>
        <translation type="unfinished">Stopped</translation>
    </message>
    <message>
        <source>tq_log_msg_test_log</source>
        <translation type="unfinished">Test log</translation>
    </message>
    <message>
        <source>tq_log_msg_user_added</source>
        <translation type="unfinished">User added</translation>
    </message>
    <message>
        <source>tq_log_msg_user_date</source>
        <translation type="unfinished">User date</translation>
    </message>
    <message>
        <source>tq_log_msg_user_default_layout</source>
        <translation type="unfinished">User default layout</translation>
    </message>
    <message>
        <source>tq_log_msg_user_deleted</source>
        <translation type="unfinished">User deleted</translation>
    </message>
    <message>
        <source>tq_log_msg_user_disabled</source>
        <translation type="unfinished">User disabled</translation>
    </message>
    <message>
        <source>tq_log_msg_user_edited</source>
        <translation type="unfinished">User edited</translation>
    </message>
    <message>
        <source>tq_log_msg_user_enabled</source>
        <translation type="unfinished">User enabled</translation>
    </message>
    <message>
        <source>tq_log_msg_user_photo_modified</source>
        <translation type="unfinished">User photo modified</translation>
    </message>
    <message>
        <source>tq_log_msg_user_pw_changed</source>
        <translation type="unfinished">User password changed</translation>
    </message>
    <message>
        <source>tq_log_msg_user_rename</source>
        <translation type="unfinished">User rename</translation>
    </message>
    <message>
        <source>tq_log_msg_user_report_exported</source>
        <translation type="unfinished">User report exported</translation>
    </message>
    <message>
        <source>tq_log_msg_user_setting_changed</source>
        <translation type="unfinished">User setting changed</translation>
    </message>
    <message>
        <source>tq_log_msg_vd_add_failed</source>
        <translation type="unfinished">The Viewdeck could not be added.</translation>
    </message>
    <message>
        <source>tq_log_msg_vd_added</source>
        <translation type="unfinished">Viewdeck added</translation>
    </message>
    <message>
        <source>tq_log_msg_vd_boot</source>
        <translation type="unfinished">Viewdeck boot</translation>
    </message>
    <message>
        <source>tq_log_msg_vd_deleted</source>
        <translation type="unfinished">Viewdeck deleted</translation>
    </message>
    <message>
        <source>tq_log_msg_vd_dhcp</source>
        <translation type="unfinished">Viewdeck DHCP</translation>
    </message>
    <message>
        <source>tq_log_msg_vd_disabled</source>
        <translation type="unfinished">Viewdeck disabled</translation>
    </message>
    <message>
        <source>tq_log_msg_vd_disconnected</source>
        <translation type="unfinished">Viewdeck disconnected</translation>
    </message>
    <message>
        <source>tq_log_msg_vd_edit_failed</source>
        <translation type="unfinished">The Viewdeck could not be edited.</translation>
    </message>
    <message>
        <source>tq_log_msg_vd_edited</source>
        <translation type="unfinished">Viewdeck edited</translation>
    </message>
    <message>
        <source>tq_log_msg_vd_enabled</source>
        <translation type="unfinished">Viewdeck enabled</translation>
    </message>
    <message>
        <source>tq_log_msg_vd_fan_failed</source>
        <translation type="unfinished">The Viewdeck's fan stopped working.</translation>
    </message>
    <message>
        <source>tq_log_msg_vd_locked</source>
        <translation type="unfinished">Viewdeck locked</translation>
    </message>
    <message>
        <source>tq_log_msg_vd_manual</source>
        <translation type="unfinished">Viewdeck manual</translation>
    </message>
    <message>
        <source>tq_log_msg_vd_overheat</source>
        <translation type="unfinished">Viewdeck overheat</translation>
    </message>
    <message>
        <source>tq_log_msg_vd_overheat_shutdown</source>
        <translation type="unfinished">Viewdeck overheat shutdown</translation>
    </message>
    <message>
        <source>tq_log_msg_vd_paired</source>
        <translation type="unfinished">Viewdeck paired</translation>
    </message>
    <message>
        <source>tq_log_msg_vd_renamed</source>
        <translation type="unfinished">Viewdeck renamed</translation>
    </message>
    <message>
        <source>tq_log_msg_vd_resumed</source>
        <translation type="unfinished">Viewdeck resumed</translation>
    </message>
    <message>
        <source>tq_log_msg_vd_shutdown</source>
        <translation type="unfinished">Viewdeck shutdown</translation>
    </message>
    <message>
        <source>tq_log_msg_vd_status</source>
        <translation type="unfinished">Viewdeck status</translation>
    </message>
    <message>
        <source>tq_log_msg_vd_unlocked</source>
        <translation type="unfinished">Viewdeck unlocked</translation>
    </message>
    <message>
        <source>tq_log_msg_vd_upgraded</source>
        <translation type="unfinished">Viewdeck upgraded</translation>
    </message>
    <message>
        <source>tq_log_msg_vd_usb_detected</source>
        <translation type="unfinished">Viewdeck USB detected</translation>
    </message>
    <message>
        <source>tq_log_no_notification</source>
        <translation type="unfinished">There are no notifications.</translation>
    </message>
    <message>
        <source>tq_log_notification_method</source>
        <translation type="unfinished">Notification method</translation>
    </message>
    <message>
        <source>tq_log_nvr_enable</source>
        <translation type="unfinished">NVR enable</translation>
    </message>
    <message>
        <source>tq_log_priv_setting_change_type</source>
        <translation type="unfinished">Privilege setting change type</translation>
    </message>
    <message>
        <source>tq_log_rec_storage_installed</source>
        <translation type="unfinished">Recording storage installed</translation>
    </message>
    <message>
        <source>tq_log_rec_storage_removed</source>
        <translation type="unfinished">Recording storage removed</translation>
    </message>
    <message>
        <source>tq_log_rec_storage_removed_alert</source>
        <translation type="unfinished">Unable to view logs because the recording storage has been removed.</translation>
    </message>
    <message>
        <source>tq_log_recording_server</source>
        <translation type="unfinished">Recording server</translation>
    </message>
    <message>
        <source>tq_log_rotation_log_src</source>
        <translation type="unfinished">Rotation log source</translation>
    </message>
    <message>
        <source>tq_log_rotation_src_tip</source>
        <translation type="unfinished">Rotation source</translation>
    </message>
    <message>
        <source>tq_log_sendLog</source>
        <translation type="unfinished">Log Sending</translation>
    </message>
    <message>
        <source>tq_log_send_log</source>
        <translation type="unfinished">Send log</translation>
    </message>
    <message>
        <source>tq_log_send_test_log</source>
        <translation type="unfinished">Send test log</translation>
    </message>
    <message>
        <source>tq_log_server_list_header</source>
        <translation type="unfinished">Select the servers to apply the settings</translation>
    </message>
    <message>
        <source>tq_log_service_ssl_crt_desc</source>
        <translation type="unfinished">Import your certificate issued by trusted authority.</translation>
    </message>
    <message>
        <source>tq_log_setting_svr_format</source>
        <translation type="unfinished">Log format</translation>
    </message>
    <message>
        <source>tq_log_share_encrypt_unmount</source>
        <translation type="unfinished">Share encrypt unmount</translation>
    </message>
    <message>
        <source>tq_log_share_set_accessible</source>
        <translation type="unfinished">Share set accessible</translation>
    </message>
    <message>
        <source>tq_log_share_set_inaccessible</source>
        <translation type="unfinished">Share set inaccessible</translation>
    </message>
    <message>
        <source>tq_log_share_snapshot_create_after</source>
        <translation type="unfinished">Share snapshot create after</translation>
    </message>
    <message>
        <source>tq_log_share_snapshot_create_before</source>
        <translation type="unfinished">Share snapshot create before</translation>
    </message>
    <message>
        <source>tq_log_share_snapshot_restored</source>
        <translation type="unfinished">Share snapshot restored</translation>
    </message>
    <message>
        <source>tq_log_sms_send_interval</source>
        <translation type="unfinished">SMS send interval</translation>
    </message>
    <message>
        <source>tq_log_stop_archive_dueto_nospace</source>
        <translation type="unfinished">Stop archive dueto nospace</translation>
    </message>
    <message>
        <source>tq_log_tcp</source>
        <translation type="unfinished">TCP</translation>
    </message>
    <message>
        <source>tq_log_testlog_sent_done</source>
        <translation type="unfinished">A test log has been sent. Launch the syslog server to confirm the log is successfully sent.</translation>
    </message>
    <message>
        <source>tq_log_title_transmode</source>
        <translation type="unfinished">Transfer protocol</translation>
    </message>
    <message>
        <source>tq_log_udp</source>
        <translation type="unfinished">UDP</translation>
    </message>
    <message>
        <source>tq_mail_alert_google_oauth</source>
        <translation type="unfinished">Please log in to your Gmail account before proceeding with the configurations.</translation>
    </message>
    <message>
        <source>tq_mail_alert_test</source>
        <translation type="unfinished">Send a test e-mail</translation>
    </message>
    <message>
        <source>tq_mail_alert_use_ssl</source>
        <translation type="unfinished">This server requires a secure connection (SSL/TLS)</translation>
    </message>
    <message>
        <source>tq_mail_auth_need</source>
        <translation type="unfinished">Authentication required</translation>
    </message>
    <message>
        <source>tq_mail_confirm_password</source>
        <translation type="unfinished">Confirm password</translation>
    </message>
    <message>
        <source>tq_mail_email_addr</source>
        <translation type="unfinished">Email addr</translation>
    </message>
    <message>
        <source>tq_mail_fail_to_confirm_password</source>
        <translation type="unfinished">The passwords do not match.</translation>
    </message>
    <message>
        <source>tq_mail_has_no_sys_mail</source>
        <translation type="unfinished">Has no system mail</translation>
    </message>
    <message>
        <source>tq_mail_invalid_email</source>
        <translation type="unfinished">Invalid email</translation>
    </message>
    <message>
        <source>tq_mail_invalid_port</source>
        <translation type="unfinished">Invalid port</translation>
    </message>
    <message>
        <source>tq_mail_invalid_smtp</source>
        <translation type="unfinished">Invalid SMTP</translation>
    </message>
    <message>
        <source>tq_mail_mail_cancel</source>
        <translation type="unfinished">Mail cancel</translation>
    </message>
    <message>
        <source>tq_mail_mail_save</source>
        <translation type="unfinished">Mail save</translation>
    </message>
    <message>
        <source>tq_mail_mailnotify_enable</source>
        <translation type="unfinished">Enable e-mail notifications</translation>
    </message>
    <message>
        <source>tq_mail_no_mail</source>
        <translation type="unfinished">No mail</translation>
    </message>
    <message>
        <source>tq_mail_password</source>
        <translation type="unfinished">Password</translation>
    </message>
    <message>
        <source>tq_mail_primary_email</source>
        <translation type="unfinished">Primary email</translation>
    </message>
    <message>
        <source>tq_mail_secondary_email</source>
        <translation type="unfinished">Secondary email</translation>
    </message>
    <message>
        <source>tq_mail_send_email</source>
        <translation type="unfinished">Send email</translation>
    </message>
    <message>
        <source>tq_mail_smtp_gmail_login</source>
        <translation type="unfinished">Sign in</translation>
    </message>
    <message>
        <source>tq_mail_smtp_gmail_logout</source>
        <translation type="unfinished">Sign out</translation>
    </message>
    <message>
        <source>tq_mail_smtp_need_auth</source>
        <translation type="unfinished">SMTP need authentication</translation>
    </message>
    <message>
        <source>tq_mail_smtp_port</source>
        <translation type="unfinished">SMTP port</translation>
    </message>
    <message>
        <source>tq_mail_smtp_server</source>
        <translation type="unfinished">SMTP server</translation>
    </message>
    <message>
        <source>tq_mail_tq_mail</source>
        <translation type="unfinished">Tarnwatch mail</translation>
    </message>
    <message>
        <source>tq_mail_ssl_need</source>
        <translation type="unfinished">SSL need</translation>
    </message>
    <message>
        <source>tq_mail_sys_mail</source>
        <translation type="unfinished">System mail</translation>
    </message>
    <message>
        <source>tq_mail_test_mail</source>
        <translation type="unfinished">Test mail</translation>
    </message>
    <message>
        <source>tq_mail_username</source>
        <translation type="unfinished">User name</translation>
    </message>
    <message>
        <source>tq_notification_SMS_alert_secondary_phone</source>
        <translation type="unfinished">SMS alert secondary phone</translation>
    </message>
    <message>
        <source>tq_notification_access_denied</source>
        <translation type="unfinished">Access denied</translation>
    </message>
    <message>
        <source>tq_notification_access_granted</source>
        <translation type="unfinished">Access granted</translation>
    </message>
    <message>
        <source>tq_notification_advanced_desc</source>
        <translation type="unfinished">Advanced</translation>
    </message>
    <message>
        <source>tq_notification_alert_mail_verification_failed</source>
        <translation type="unfinished">The verification e-mail could not be sent.</translation>
    </message>
    <message>
        <source>tq_notification_alert_mail_verification_success</source>
        <translation type="unfinished">The verification e-mail was sent.</translation>
    </message>
    <message>
        <source>tq_notification_alert_smtp_need_auth</source>
        <translation type="unfinished">SMTP need authentication</translation>
    </message>
    <message>
        <source>tq_notification_allow_notify</source>
        <translation type="unfinished">Allow Notification</translation>
    </message>
    <message>
        <source>tq_notification_attach_snapshot</source>
        <translation type="unfinished">Attach a snapshot</translation>
    </message>
    <message>
        <source>tq_notification_cam_conn_lost</source>
        <translation type="unfinished">Camera connection lost</translation>
    </message>
    <message>
        <source>tq_notification_cam_conn_resumed</source>
        <translation type="unfinished">Camera connection resumed</translation>
    </message>
    <message>
        <source>tq_notification_camera_default_schedule</source>
        <translation type="unfinished">Camera default schedule</translation>
    </message>
    <message>
        <source>tq_notification_category_all</source>
        <translation type="unfinished">Category all</translation>
    </message>
    <message>
        <source>tq_notification_category_hollex_AHA</source>
        <translation type="unfinished">AHA</translation>
    </message>
    <message>
        <source>tq_notification_category_hollex_HA</source>
        <translation type="unfinished">HA</translation>
    </message>
    <message>
        <source>tq_notification_category_hollex_backup_restore</source>
        <translation type="unfinished">Backup restore</translation>
    </message>
    <message>
        <source>tq_notification_category_hollex_cms</source>
        <translation type="unfinished">CMS</translation>
    </message>
    <message>
        <source>tq_notification_category_hollex_data_protection</source>
        <translation type="unfinished">Data protection</translation>
    </message>
    <message>
        <source>tq_notification_category_hollex_external_storage</source>
        <translation type="unfinished">External storage</translation>
    </message>
    <message>
        <source>tq_notification_category_hollex_power</source>
        <translation type="unfinished">Power</translation>
    </message>
    <message>
        <source>tq_notification_category_hollex_storage</source>
        <translation type="unfinished">Storage</translation>
    </message>
    <message>
        <source>tq_notification_category_hollex_usbcopy</source>
        <translation type="unfinished">Usbcopy</translation>
    </message>
    <message>
        <source>tq_notification_category_system</source>
        <translation type="unfinished">Category system</translation>
    </message>
    <message>
        <source>tq_notification_compact_msg_interval</source>
        <translation type="unfinished">Compact message interval</translation>
    </message>
    <message>
        <source>tq_notification_compact_msg_interval_info</source>
        <translation type="unfinished">Compact message interval information</translation>
    </message>
    <message>
        <source>tq_notification_compact_msg_interval_text</source>
        <translation type="unfinished">Combine notifications of the same category</translation>
    </message>
    <message>
        <source>tq_notification_compact_msg_setting</source>
        <translation type="unfinished">Notification Combination Setting</translation>
    </message>
    <message>
        <source>tq_notification_compact_msg_setting_info</source>
        <translation type="unfinished">Combine notifications of the same category</translation>
    </message>
    <message>
        <source>tq_notification_compact_msg_setting_text</source>
        <translation type="unfinished">Send one message for events of the same kind that happen within</translation>
    </message>
    <message>
        <source>tq_notification_compact_msg_within_interval</source>
        <translation type="unfinished">Compact message within interval</translation>
    </message>
    <message>
        <source>tq_notification_confirm_go_set_page</source>
        <translation type="unfinished">Do you want to go to the settings page?</translation>
    </message>
    <message>
        <source>tq_notification_controller_alarm_logged</source>
        <translation type="unfinished">Controller alarm logged</translation>
    </message>
    <message>
        <source>tq_notification_controller_casing_open</source>
        <translation type="unfinished">Controller casing open</translation>
    </message>
    <message>
        <source>tq_notification_device_added</source>
        <translation type="unfinished">Device added</translation>
    </message>
    <message>
        <source>tq_notification_device_conn_lost</source>
        <translation type="unfinished">Device connection lost</translation>
    </message>
    <message>
        <source>tq_notification_device_conn_resumed</source>
        <translation type="unfinished">Device connection resumed</translation>
    </message>
    <message>
        <source>tq_notification_device_deleted</source>
        <translation type="unfinished">Device deleted</translation>
    </message>
    <message>
        <source>tq_notification_door_alarm_detected</source>
        <translation type="unfinished">Door alarm detected</translation>
    </message>
    <message>
        <source>tq_notification_door_conn_lost</source>
        <translation type="unfinished">Door connection lost</translation>
    </message>
    <message>
        <source>tq_notification_door_conn_resumed</source>
        <translation type="unfinished">Door connection resumed</translation>
    </message>
    <message>
        <source>tq_notification_door_tampering_detected</source>
        <translation type="unfinished">Door tampering detected</translation>
    </message>
    <message>
        <source>tq_notification_doorbell_calling_msg</source>
        <translation type="unfinished">{0}: Someone is calling at the door.</translation>
    </message>
    <message>
        <source>tq_notification_hollex_notification</source>
        <translation type="unfinished">Hollex Notification</translation>
    </message>
    <message>
        <source>tq_notification_hollex_notification_info</source>
        <translation type="unfinished">Hollex notification information</translation>
    </message>
    <message>
        <source>tq_notification_hollex_notification_text</source>
        <translation type="unfinished">Also show notifications on the Hollex desktop</translation>
    </message>
    <message>
        <source>tq_notification_duplicate</source>
        <translation type="unfinished">Duplicate</translation>
    </message>
    <message>
        <source>tq_notification_edit_common_variable</source>
        <translation type="unfinished">Edit common variable</translation>
    </message>
    <message>
        <source>tq_notification_edit_notification</source>
        <translation type="unfinished">Edit notification</translation>
    </message>
    <message>
        <source>tq_notification_edit_notification_schedule</source>
        <translation type="unfinished">Edit notification schedule</translation>
    </message>
    <message>
        <source>tq_notification_email_desc</source>
        <translation type="unfinished">Email</translation>
    </message>
    <message>
        <source>tq_notification_email_msg_interval_enable</source>
        <translation type="unfinished">Send e-mails no more often than</translation>
    </message>
    <message>
        <source>tq_notification_email_notification</source>
        <translation type="unfinished">Email</translation>
    </message>
    <message>
        <source>tq_notification_enable_push_service</source>
        <translation type="unfinished">Enable push service</translation>
    </message>
    <message>
        <source>tq_notification_enable_sync_hollex_tip</source>
        <translation type="unfinished">Enable sync Hollex</translation>
    </message>
    <message>
        <source>tq_notification_event</source>
        <translation type="unfinished">Event</translation>
    </message>
    <message>
        <source>tq_notification_event_notification</source>
        <translation type="unfinished">Event notification</translation>
    </message>
    <message>
        <source>tq_notification_events</source>
        <translation type="unfinished">Events</translation>
    </message>
    <message>
        <source>tq_notification_failed_apply_to_camera</source>
        <translation type="unfinished">Failed apply to camera</translation>
    </message>
    <message>
        <source>tq_notification_failed_apply_to_server</source>
        <translation type="unfinished">Failed apply to server</translation>
    </message>
    <message>
        <source>tq_notification_failed_apply_to_vd</source>
        <translation type="unfinished">Failed apply to Viewdeck</translation>
    </message>
    <message>
        <source>tq_notification_failover_finished</source>
        <translation type="unfinished">Failover finished</translation>
    </message>
    <message>
        <source>tq_notification_failover_recover_start</source>
        <translation type="unfinished">Failover recover start</translation>
    </message>
    <message>
        <source>tq_notification_failover_recover_stop</source>
        <translation type="unfinished">Failover recover stop</translation>
    </message>
    <message>
        <source>tq_notification_failover_start</source>
        <translation type="unfinished">Failover start</translation>
    </message>
    <message>
        <source>tq_notification_fan_failed</source>
        <translation type="unfinished">Fan failed</translation>
    </message>
    <message>
        <source>tq_notification_filter_apply_to_camera</source>
        <translation type="unfinished">Filter apply to camera</translation>
    </message>
    <message>
        <source>tq_notification_filter_apply_to_server</source>
        <translation type="unfinished">Filter apply to server</translation>
    </message>
    <message>
        <source>tq_notification_filter_apply_to_vd</source>
        <translation type="unfinished">Filter apply to Viewdeck</translation>
    </message>
    <message>
        <source>tq_notification_gmail_alert</source>
        <translation type="unfinished">Gmail</translation>
    </message>
    <message>
        <source>tq_notification_google_auth_failed</source>
        <translation type="unfinished">Failed to authenticate with Gmail. Please try logging into your Google account again.</translation>
    </message>
    <message>
        <source>tq_notification_label_mail_server</source>
        <translation type="unfinished">Mail server</translation>
    </message>
    <message>
        <source>tq_notification_label_push_mail_server</source>
        <translation type="unfinished">Label push mail server</translation>
    </message>
    <message>
        <source>tq_notification_label_smtp_mail_server</source>
        <translation type="unfinished">Label SMTP mail server</translation>
    </message>
    <message>
        <source>tq_notification_label_smtp_provider</source>
        <translation type="unfinished">Service provider</translation>
    </message>
    <message>
        <source>tq_notification_mail_recipient</source>
        <translation type="unfinished">Recipient</translation>
    </message>
    <message>
        <source>tq_notification_mail_subject_prefix</source>
        <translation type="unfinished">Subject prefix</translation>
    </message>
    <message>
        <source>tq_notification_mail_test_failed</source>
        <translation type="unfinished">Test mail failed to send. Please check your settings and try again.</translation>
    </message>
    <message>
        <source>tq_notification_mail_test_success</source>
        <translation type="unfinished">The test e-mail was sent.</translation>
    </message>
    <message>
        <source>tq_notification_manage_pair_lumeye</source>
        <translation type="unfinished">Manage paired Lumeye</translation>
    </message>
    <message>
        <source>tq_notification_manage_pair_ferrowin</source>
        <translation type="unfinished">Manage paired Ferrowin</translation>
    </message>
    <message>
        <source>tq_notification_message_edit_desc</source>
        <translation type="unfinished">Message edit</translation>
    </message>
    <message>
        <source>tq_notification_message_edit_hint</source>
        <translation type="unfinished">Message edit</translation>
    </message>
    <message>
        <source>tq_notification_mobile_lumeye_hint</source>
        <translation type="unfinished">Lumeye is the mobile app that receives push notifications of this server. Click to learn more.</translation>
    </message>
    <message>
        <source>tq_notification_mobile_ferrowin_hint</source>
        <translation type="unfinished">Ferrowin is the mobile app that finds this server and receives its push notifications. Click to learn more.</translation>
    </message>
    <message>
        <source>tq_notification_msg_content</source>
        <translation type="unfinished">Content</translation>
    </message>
    <message>
        <source>tq_notification_msg_interval_limit_info</source>
        <translation type="unfinished">Interval limit information</translation>
    </message>
    <message>
        <source>tq_notification_msg_min_interval</source>
        <translation type="unfinished">Minimum interval</translation>
    </message>
    <message>
        <source>tq_notification_msg_no_select_device</source>
        <translation type="unfinished">Please select at least one device.</translation>
    </message>
    <message>
        <source>tq_notification_msg_subject</source>
        <translation type="unfinished">Subject</translation>
    </message>
    <message>
        <source>tq_notification_no_noti_services_selected</source>
        <translation type="unfinished">No notification services selected</translation>
    </message>
    <message>
        <source>tq_notification_note_change_lang</source>
        <translation type="unfinished">Note change language</translation>
    </message>
    <message>
        <source>tq_notification_notification_filter</source>
        <translation type="unfinished">Filter</translation>
    </message>
    <message>
        <source>tq_notification_notification_schedule</source>
        <translation type="unfinished">Schedule</translation>
    </message>
    <message>
        <source>tq_notification_notification_type</source>
        <translation type="unfinished">Type</translation>
    </message>
    <message>
        <source>tq_notification_notification_valid_range_warning</source>
        <translation type="unfinished">Please enter a value in the valid range.</translation>
    </message>
    <message>
        <source>tq_notification_notification_variable</source>
        <translation type="unfinished">Notification Variables</translation>
    </message>
    <message>
        <source>tq_notification_notification_volume_description</source>
        <translation type="unfinished">Volume description</translation>
    </message>
    <message>
        <source>tq_notification_notification_volume_setting</source>
        <translation type="unfinished">Volume setting</translation>
    </message>
    <message>
        <source>tq_notification_notification_volume_value</source>
        <translation type="unfinished">Volume value</translation>
    </message>
    <message>
        <source>tq_notification_overheat</source>
        <translation type="unfinished">Overheat</translation>
    </message>
    <message>
        <source>tq_notification_push_mail_send_verify</source>
        <translation type="unfinished">Send verification mail</translation>
    </message>
    <message>
        <source>tq_notification_push_mail_server_desc</source>
        <translation type="unfinished">Send notifications regarding system status via Ulvomark's email server</translation>
    </message>
    <message>
        <source>tq_notification_push_mail_verify_note</source>
        <translation type="unfinished">A verification e-mail was sent to {0}. Open the link in it to start receiving notifications there.</translation>
    </message>
    <message>
        <source>tq_notification_pushservice_account_limit</source>
        <translation type="unfinished">Push service account limit</translation>
    </message>
    <message>
        <source>tq_notification_pushservice_notification</source>
        <translation type="unfinished">Push Service</translation>
    </message>
    <message>
        <source>tq_notification_rec_server_conn_lost</source>
        <translation type="unfinished">Recording server connection lost</translation>
    </message>
    <message>
        <source>tq_notification_rec_server_conn_resumed</source>
        <translation type="unfinished">Recording server connection resumed</translation>
    </message>
    <message>
        <source>tq_notification_rec_storage_installed</source>
        <translation type="unfinished">Recording storage installed</translation>
    </message>
    <message>
        <source>tq_notification_rec_storage_removed</source>
        <translation type="unfinished">Recording storage removed</translation>
    </message>
    <message>
        <source>tq_notification_recording_link</source>
        <translation type="unfinished">Recording link</translation>
    </message>
    <message>
        <source>tq_notification_remind_use_ferrowin</source>
        <translation type="unfinished">Please use Ferrowin to receive push notifications.</translation>
    </message>
    <message>
        <source>tq_notification_schedule_batch_edit</source>
        <translation type="unfinished">Edit several at once</translation>
    </message>
    <message>
        <source>tq_notification_schedule_cam_apply_to_default</source>
        <translation type="unfinished">Camera apply to default</translation>
    </message>
    <message>
        <source>tq_notification_schedule_cam_apply_to_selected</source>
        <translation type="unfinished">Camera apply to selected</translation>
    </message>
    <message>
        <source>tq_notification_schedule_msg_no_sel_event</source>
        <translation type="unfinished">Please select at least one notification event for the schedule to apply.</translation>
    </message>
    <message>
        <source>tq_notification_schedule_setting</source>
        <translation type="unfinished">Schedule Settings</translation>
    </message>
    <message>
        <source>tq_notification_schedule_slave_hb_apply_to_default</source>
        <translation type="unfinished">Slave Hollebox apply to default</translation>
    </message>
    <message>
        <source>tq_notification_schedule_slave_hb_apply_to_selected</source>
        <translation type="unfinished">Slave Hollebox apply to selected</translation>
    </message>
    <message>
        <source>tq_notification_schedule_vd_apply_to_default</source>
        <translation type="unfinished">Viewdeck apply to default</translation>
    </message>
    <message>
        <source>tq_notification_schedule_vd_apply_to_selected</source>
        <translation type="unfinished">Viewdeck apply to selected</translation>
    </message>
    <message>
        <source>tq_notification_schedule_wizard_schedule</source>
        <translation type="unfinished">Please set up the notification schedule</translation>
    </message>
    <message>
        <source>tq_notification_schedule_wizard_sel_cam</source>
        <translation type="unfinished">Please select cameras for the schedule to apply</translation>
    </message>
    <message>
        <source>tq_notification_schedule_wizard_sel_door</source>
        <translation type="unfinished">Select door controllers to apply the schedule to</translation>
    </message>
    <message>
        <source>tq_notification_schedule_wizard_sel_event</source>
        <translation type="unfinished">Select event types</translation>
    </message>
    <message>
        <source>tq_notification_schedule_wizard_sel_iomodule</source>
        <translation type="unfinished">Select I/O modules to apply the schedule to</translation>
    </message>
    <message>
        <source>tq_notification_schedule_wizard_sel_trans_dev</source>
        <translation type="unfinished">Select transactions devices to apply the schedule to</translation>
    </message>
    <message>
        <source>tq_notification_schedule_wizard_title</source>
        <translation type="unfinished">Schedule Batch Edit Wizard</translation>
    </message>
    <message>
        <source>tq_notification_service</source>
        <translation type="unfinished">Service</translation>
    </message>
    <message>
        <source>tq_notification_show_hollex_notification</source>
        <translation type="unfinished">Show Hollex notifications</translation>
    </message>
    <message>
        <source>tq_notification_sms_desc</source>
        <translation type="unfinished">SMS</translation>
    </message>
    <message>
        <source>tq_notification_sms_notification</source>
        <translation type="unfinished">SMS</translation>
    </message>
    <message>
        <source>tq_notification_smtp_provider_163</source>
        <translation type="unfinished">SMTP provider 163</translation>
    </message>
    <message>
        <source>tq_notification_smtp_provider_custom</source>
        <translation type="unfinished">Custom SMTP server</translation>
    </message>
    <message>
        <source>tq_notification_smtp_provider_gmail</source>
        <translation type="unfinished">Gmail</translation>
    </message>
    <message>
        <source>tq_notification_smtp_provider_outlook</source>
        <translation type="unfinished">Outlook</translation>
    </message>
    <message>
        <source>tq_notification_smtp_provider_qq</source>
        <translation type="unfinished">QQ</translation>
    </message>
    <message>
        <source>tq_notification_smtp_provider_yahoo</source>
        <translation type="unfinished">Yahoo!</translation>
    </message>
    <message>
        <source>tq_notification_smtp_sender_mail</source>
        <translation type="unfinished">Sender e-mail</translation>
    </message>
    <message>
        <source>tq_notification_smtp_sender_mail_tip</source>
        <translation type="unfinished">The address the notification e-mails come from. Some mail servers accept only their own accounts here.</translation>
    </message>
    <message>
        <source>tq_notification_smtp_sender_name</source>
        <translation type="unfinished">Sender name</translation>
    </message>
    <message>
        <source>tq_notification_tip_edit_each_camera</source>
        <translation type="unfinished">Edit each camera</translation>
    </message>
    <message>
        <source>tq_notification_tip_edit_each_iomodule</source>
        <translation type="unfinished">Edit each I/O module</translation>
    </message>
    <message>
        <source>tq_notification_vd_conn_lost</source>
        <translation type="unfinished">Viewdeck connection lost</translation>
    </message>
    <message>
        <source>tq_notification_vd_conn_resumed</source>
        <translation type="unfinished">Viewdeck connection resumed</translation>
    </message>
    <message>
        <source>tq_notification_vd_default_schedule</source>
        <translation type="unfinished">Viewdeck default schedule</translation>
    </message>
    <message>
        <source>tq_privilege_add_del_camera</source>
        <translation type="unfinished">Add / Delete Camera</translation>
    </message>
    <message>
        <source>tq_privilege_add_del_emap</source>
        <translation type="unfinished">Add / Delete E-map</translation>
    </message>
    <message>
        <source>tq_privilege_add_del_iomodule</source>
        <translation type="unfinished">Add / Delete I/O Module</translation>
    </message>
    <message>
        <source>tq_privilege_add_del_iva</source>
        <translation type="unfinished">Add / Delete Video Analytics Settings</translation>
    </message>
    <message>
        <source>tq_privilege_add_del_layout</source>
        <translation type="unfinished">Add / Delete Layout</translation>
    </message>
    <message>
        <source>tq_privilege_add_privilege_wizard_title</source>
        <translation type="unfinished">Add Privilege Profile Wizard</translation>
    </message>
    <message>
        <source>tq_privilege_advanced_privilege</source>
        <translation type="unfinished">Advanced Privileges</translation>
    </message>
    <message>
        <source>tq_privilege_all_cameras</source>
        <translation type="unfinished">All cameras</translation>
    </message>
    <message>
        <source>tq_privilege_all_emaps</source>
        <translation type="unfinished">All e-maps</translation>
    </message>
    <message>
        <source>tq_privilege_all_layouts</source>
        <translation type="unfinished">All layouts</translation>
    </message>
    <message>
        <source>tq_privilege_all_priv_type</source>
        <translation type="unfinished">All Privilege Types</translation>
    </message>
    <message>
        <source>tq_privilege_authorized</source>
        <translation type="unfinished">Authorized</translation>
    </message>
    <message>
        <source>tq_privilege_camera_privilege</source>
        <translation type="unfinished">Camera Privilege</translation>
    </message>
    <message>
        <source>tq_privilege_choose_existing_profile</source>
        <translation type="unfinished">Choose an existing privilege profile</translation>
    </message>
    <message>
        <source>tq_privilege_clear_log</source>
        <translation type="unfinished">Clear log</translation>
    </message>
    <message>
        <source>tq_privilege_create_new_profile</source>
        <translation type="unfinished">Create a new privilege profile</translation>
    </message>
    <message>
        <source>tq_privilege_custom_profile</source>
        <translation type="unfinished">Custom profile</translation>
    </message>
    <message>
        <source>tq_privilege_delete_from_hollex</source>
        <translation type="unfinished">Delete the user(s) below from Hollex</translation>
    </message>
    <message>
        <source>tq_privilege_delete_from_hollex_info</source>
        <translation type="unfinished">You cannot delete the an LDAP/Domain account from Hollex.</translation>
    </message>
    <message>
        <source>tq_privilege_delete_recordings</source>
        <translation type="unfinished">Delete recordings</translation>
    </message>
    <message>
        <source>tq_privilege_delete_snapshots</source>
        <translation type="unfinished">Delete snapshots</translation>
    </message>
    <message>
        <source>tq_privilege_delete_tasks</source>
        <translation type="unfinished">Delete tasks</translation>
    </message>
    <message>
        <source>tq_privilege_disable_user_privilege</source>
        <translation type="unfinished">Delete the user(s) below from Tarnwatch</translation>
    </message>
    <message>
        <source>tq_privilege_door_acknowledge_logs</source>
        <translation type="unfinished">Acknowledge logs</translation>
    </message>
    <message>
        <source>tq_privilege_door_add_del_cardholder_and_access_rule</source>
        <translation type="unfinished">Add / Delete Cardholder and Access Rule</translation>
    </message>
    <message>
        <source>tq_privilege_door_add_del_controller</source>
        <translation type="unfinished">Add / Delete Controller</translation>
    </message>
    <message>
        <source>tq_privilege_door_block_cardholder</source>
        <translation type="unfinished">Block Cardholder</translation>
    </message>
    <message>
        <source>tq_privilege_door_clear_logs</source>
        <translation type="unfinished">Clear logs</translation>
    </message>
    <message>
        <source>tq_privilege_door_edit_cardholder_and_access_rule</source>
        <translation type="unfinished">Edit Cardholder and Access Rule</translation>
    </message>
    <message>
        <source>tq_privilege_door_enable_disable_controller</source>
        <translation type="unfinished">Enable / Disable Controller</translation>
    </message>
    <message>
        <source>tq_privilege_door_import_cardholder</source>
        <translation type="unfinished">Import Cardholder</translation>
    </message>
    <message>
        <source>tq_privilege_door_privilege</source>
        <translation type="unfinished">Door Privilege</translation>
    </message>
    <message>
        <source>tq_privilege_door_save_advanced_settings</source>
        <translation type="unfinished">Save advanced settings</translation>
    </message>
    <message>
        <source>tq_privilege_door_view_controller</source>
        <translation type="unfinished">View the Axis Door Controller application</translation>
    </message>
    <message>
        <source>tq_privilege_download_log</source>
        <translation type="unfinished">Download logs</translation>
    </message>
    <message>
        <source>tq_privilege_download_snapshots</source>
        <translation type="unfinished">Download snapshots</translation>
    </message>
    <message>
        <source>tq_privilege_download_tasks</source>
        <translation type="unfinished">Download tasks</translation>
    </message>
    <message>
        <source>tq_privilege_download_video</source>
        <translation type="unfinished">Download recordings</translation>
    </message>
    <message>
        <source>tq_privilege_edit_iva</source>
        <translation type="unfinished">Edit Video Analytics Settings</translation>
    </message>
    <message>
        <source>tq_privilege_edit_snapshot</source>
        <translation type="unfinished">Edit snapshots</translation>
    </message>
    <message>
        <source>tq_privilege_edit_user</source>
        <translation type="unfinished">Edit user</translation>
    </message>
    <message>
        <source>tq_privilege_edit_user_info</source>
        <translation type="unfinished">Edit User Info</translation>
    </message>
    <message>
        <source>tq_privilege_edit_user_privilege</source>
        <translation type="unfinished">Edit Privilege</translation>
    </message>
    <message>
        <source>tq_privilege_emap_header</source>
        <translation type="unfinished">E-Maps</translation>
    </message>
    <message>
        <source>tq_privilege_emap_privilege</source>
        <translation type="unfinished">E-Map Privilege</translation>
    </message>
    <message>
        <source>tq_privilege_error_apply_occupied</source>
        <translation type="unfinished">Another user with administrative privilege is configuring the setting of this page. Please try again later.</translation>
    </message>
    <message>
        <source>tq_privilege_error_nameused</source>
        <translation type="unfinished">Error nameused</translation>
    </message>
    <message>
        <source>tq_privilege_error_noname</source>
        <translation type="unfinished">Error noname</translation>
    </message>
    <message>
        <source>tq_privilege_exclude_username</source>
        <translation type="unfinished">Exclude name and description of user from password</translation>
    </message>
    <message>
        <source>tq_privilege_export_video</source>
        <translation type="unfinished">Export recordings</translation>
    </message>
    <message>
        <source>tq_privilege_failed_load_user</source>
        <translation type="unfinished">Failed to load the user data.</translation>
    </message>
    <message>
        <source>tq_privilege_generate_all</source>
        <translation type="unfinished">For all categories</translation>
    </message>
    <message>
        <source>tq_privilege_generate_category_report</source>
        <translation type="unfinished">Generate report for this category</translation>
    </message>
    <message>
        <source>tq_privilege_generate_report</source>
        <translation type="unfinished">Generate Report</translation>
    </message>
    <message>
        <source>tq_privilege_generate_this_category</source>
        <translation type="unfinished">For this category</translation>
    </message>
    <message>
        <source>tq_privilege_hide_unauthorized</source>
        <translation type="unfinished">Hide unauthorized</translation>
    </message>
    <message>
        <source>tq_privilege_home_mode_edit</source>
        <translation type="unfinished">Edit Home Mode</translation>
    </message>
    <message>
        <source>tq_privilege_home_mode_mobile_bind</source>
        <translation type="unfinished">Bind geofence devices</translation>
    </message>
    <message>
        <source>tq_privilege_home_mode_switch</source>
        <translation type="unfinished">Manually switch to Home Mode</translation>
    </message>
    <message>
        <source>tq_privilege_included_numeric_char</source>
        <translation type="unfinished">Include numeric characters</translation>
    </message>
    <message>
        <source>tq_privilege_included_special_char</source>
        <translation type="unfinished">Include special characters</translation>
    </message>
    <message>
        <source>tq_privilege_information</source>
        <translation type="unfinished">Information</translation>
    </message>
    <message>
        <source>tq_privilege_iomodule_all</source>
        <translation type="unfinished">All I/O module</translation>
    </message>
    <message>
        <source>tq_privilege_iomodule_no_authorized</source>
        <translation type="unfinished">No authorized I/O modules.</translation>
    </message>
    <message>
        <source>tq_privilege_iomodule_privilege</source>
        <translation type="unfinished">I/O module privilege</translation>
    </message>
    <message>
        <source>tq_privilege_layout</source>
        <translation type="unfinished">Layout</translation>
    </message>
    <message>
        <source>tq_privilege_layout_privilege</source>
        <translation type="unfinished">Layout Privilege</translation>
    </message>
    <message>
        <source>tq_privilege_lens_control</source>
        <translation type="unfinished">Lens Control</translation>
    </message>
    <message>
        <source>tq_privilege_liveview_no_accessible_layout</source>
        <translation type="unfinished">You have no access to any layout in Live View.</translation>
    </message>
    <message>
        <source>tq_privilege_lock_snapshots</source>
        <translation type="unfinished">Lock snapshots</translation>
    </message>
    <message>
        <source>tq_privilege_lock_video</source>
        <translation type="unfinished">Lock recordings</translation>
    </message>
    <message>
        <source>tq_privilege_manual_access</source>
        <translation type="unfinished">Manual access</translation>
    </message>
    <message>
        <source>tq_privilege_manual_lock</source>
        <translation type="unfinished">Manual lock</translation>
    </message>
    <message>
        <source>tq_privilege_manual_unlock</source>
        <translation type="unfinished">Manual unlock</translation>
    </message>
    <message>
        <source>tq_privilege_menu_user_info</source>
        <translation type="unfinished">User Info</translation>
    </message>
    <message>
        <source>tq_privilege_min_length_default</source>
        <translation type="unfinished">{0} is the default username. The minimal password length is {1} characters.</translation>
    </message>
    <message>
        <source>tq_privilege_min_length_enable</source>
        <translation type="unfinished">Minimal password length</translation>
    </message>
    <message>
        <source>tq_privilege_mixed_case</source>
        <translation type="unfinished">Allow mixed case</translation>
    </message>
    <message>
        <source>tq_privilege_mount_video</source>
        <translation type="unfinished">Mount recordings</translation>
    </message>
    <message>
        <source>tq_privilege_no_accessible_layout</source>
        <translation type="unfinished">No accessible layout</translation>
    </message>
    <message>
        <source>tq_privilege_no_authorized_advoper</source>
        <translation type="unfinished">No authorized advanced operations.</translation>
    </message>
    <message>
        <source>tq_privilege_no_authorized_camera</source>
        <translation type="unfinished">No authorized cameras.</translation>
    </message>
    <message>
        <source>tq_privilege_no_authorized_door</source>
        <translation type="unfinished">No authorized doors.</translation>
    </message>
    <message>
        <source>tq_privilege_no_authorized_emap</source>
        <translation type="unfinished">No authorized e-maps.</translation>
    </message>
    <message>
        <source>tq_privilege_no_authorized_layout</source>
        <translation type="unfinished">No authorized layouts.</translation>
    </message>
    <message>
        <source>tq_privilege_no_authorized_server</source>
        <translation type="unfinished">No authorized servers.</translation>
    </message>
    <message>
        <source>tq_privilege_no_authorized_snapshots</source>
        <translation type="unfinished">Insufficient privilege to view snapshots.</translation>
    </message>
    <message>
        <source>tq_privilege_no_camera_found</source>
        <translation type="unfinished">No IP cameras available.</translation>
    </message>
    <message>
        <source>tq_privilege_no_emap_found</source>
        <translation type="unfinished">No e-maps available.</translation>
    </message>
    <message>
        <source>tq_privilege_no_layout_found</source>
        <translation type="unfinished">No layout found</translation>
    </message>
    <message>
        <source>tq_privilege_no_permission_play_video</source>
        <translation type="unfinished">You do not have the privilege to play recordings. Please contact the administrator.</translation>
    </message>
    <message>
        <source>tq_privilege_no_privilege_watch_liveview</source>
        <translation type="unfinished">You do not have the privilege to watch the live view of this camera. Please contact the administrator.</translation>
    </message>
    <message>
        <source>tq_privilege_no_privprofile_found</source>
        <translation type="unfinished">No privilege profile found</translation>
    </message>
    <message>
        <source>tq_privilege_no_such_user</source>
        <translation type="unfinished">The user doesn't exist.</translation>
    </message>
    <message>
        <source>tq_privilege_no_user_chosen</source>
        <translation type="unfinished">No user is selected.</translation>
    </message>
    <message>
        <source>tq_privilege_no_user_description</source>
        <translation type="unfinished">No user description</translation>
    </message>
    <message>
        <source>tq_privilege_num_user</source>
        <translation type="unfinished">Number of Users</translation>
    </message>
    <message>
        <source>tq_privilege_passwd_strength_warn</source>
        <translation type="unfinished">Stronger password is required. </translation>
    </message>
    <message>
        <source>tq_privilege_photo_del_confirm_msg</source>
        <translation type="unfinished">The user's photo will be deleted. Do you want to continue?</translation>
    </message>
    <message>
        <source>tq_privilege_play_archive_video</source>
        <translation type="unfinished">Play archiving recordings</translation>
    </message>
    <message>
        <source>tq_privilege_play_video</source>
        <translation type="unfinished">Play recordings</translation>
    </message>
    <message>
        <source>tq_privilege_preview_remind</source>
        <translation type="unfinished">The preview shows what the user with this profile can see.</translation>
    </message>
    <message>
        <source>tq_privilege_priv_ptz_ctrl</source>
        <translation type="unfinished">Privilege PTZ controller</translation>
    </message>
    <message>
        <source>tq_privilege_priviledge_item_tip</source>
        <translation type="unfinished">Please {0}add{1} users to manage their privilege profiles.</translation>
    </message>
    <message>
        <source>tq_privilege_privilege_account</source>
        <translation type="unfinished">Account</translation>
    </message>
    <message>
        <source>tq_privilege_privilege_all_camera</source>
        <translation type="unfinished">All camera</translation>
    </message>
    <message>
        <source>tq_privilege_privilege_apply_profile</source>
        <translation type="unfinished">Apply profile</translation>
    </message>
    <message>
        <source>tq_privilege_privilege_authorized_cameras</source>
        <translation type="unfinished">Authorized cameras</translation>
    </message>
    <message>
        <source>tq_privilege_privilege_confirm_modify</source>
        <translation type="unfinished">Are you sure you want to modify the privilege settings?</translation>
    </message>
    <message>
        <source>tq_privilege_privilege_manager</source>
        <translation type="unfinished">Manager</translation>
    </message>
    <message>
        <source>tq_privilege_privilege_new_profile</source>
        <translation type="unfinished">New profile</translation>
    </message>
    <message>
        <source>tq_privilege_privilege_no_access</source>
        <translation type="unfinished">No access</translation>
    </message>
    <message>
        <source>tq_privilege_privilege_profile</source>
        <translation type="unfinished">Privilege profile</translation>
    </message>
    <message>
        <source>tq_privilege_privilege_profile_alert_num_limit</source>
        <translation type="unfinished">Number limit</translation>
    </message>
    <message>
        <source>tq_privilege_privilege_profile_all_cameras_managers</source>
        <translation type="unfinished">All cameras managers</translation>
    </message>
    <message>
        <source>tq_privilege_privilege_profile_all_cameras_viewers</source>
        <translation type="unfinished">All cameras viewers</translation>
    </message>
    <message>
        <source>tq_privilege_privilege_profile_all_obj_manager</source>
        <translation type="unfinished">All-Object Manager</translation>
    </message>
    <message>
        <source>tq_privilege_privilege_profile_all_obj_spectator</source>
        <translation type="unfinished">All-Object Spectator</translation>
    </message>
    <message>
        <source>tq_privilege_privilege_profile_apply_new</source>
        <translation type="unfinished">Apply new</translation>
    </message>
    <message>
        <source>tq_privilege_privilege_profile_confirm_delete</source>
        <translation type="unfinished">Are you sure you want to delete the selected profile(s)?</translation>
    </message>
    <message>
        <source>tq_privilege_privilege_profile_content</source>
        <translation type="unfinished">Content</translation>
    </message>
    <message>
        <source>tq_privilege_privilege_profile_description</source>
        <translation type="unfinished">Description</translation>
    </message>
    <message>
        <source>tq_privilege_privilege_profile_header</source>
        <translation type="unfinished">Privilege Profile</translation>
    </message>
    <message>
        <source>tq_privilege_privilege_profile_list_title</source>
        <translation type="unfinished">List</translation>
    </message>
    <message>
        <source>tq_privilege_privilege_profile_management</source>
        <translation type="unfinished">Management</translation>
    </message>
    <message>
        <source>tq_privilege_privilege_profile_name</source>
        <translation type="unfinished">Name</translation>
    </message>
    <message>
        <source>tq_privilege_privilege_status</source>
        <translation type="unfinished">Type</translation>
    </message>
    <message>
        <source>tq_privilege_privilege_type</source>
        <translation type="unfinished">Privilege Type</translation>
    </message>
    <message>
        <source>tq_privilege_privilege_updated_reload</source>
        <translation type="unfinished">Updated reload</translation>
    </message>
    <message>
        <source>tq_privilege_privilege_viewer</source>
        <translation type="unfinished">Spectator</translation>
    </message>
    <message>
        <source>tq_privilege_profile_multi_users_confirm_save</source>
        <translation type="unfinished">Editing this privilege profile might affect other users. Are you sure you want to save this profile?</translation>
    </message>
    <message>
        <source>tq_privilege_profile_selection</source>
        <translation type="unfinished">Profile selection</translation>
    </message>
    <message>
        <source>tq_privilege_select_privilege_profile</source>
        <translation type="unfinished">Select privilege profile</translation>
    </message>
    <message>
        <source>tq_privilege_show_log</source>
        <translation type="unfinished">Show log</translation>
    </message>
    <message>
        <source>tq_privilege_take_snapshot</source>
        <translation type="unfinished">Take snapshots</translation>
    </message>
    <message>
        <source>tq_privilege_take_snapshot_liveview</source>
        <translation type="unfinished">Take snapshots in Live View</translation>
    </message>
    <message>
        <source>tq_privilege_take_snapshot_recording</source>
        <translation type="unfinished">Take snapshots of recordings</translation>
    </message>
    <message>
        <source>tq_privilege_timeline_no_accessible_layout</source>
        <translation type="unfinished">You have no access to any layout in Timeline.</translation>
    </message>
    <message>
        <source>tq_privilege_tooltip_user</source>
        <translation type="unfinished">Tooltip user</translation>
    </message>
    <message>
        <source>tq_privilege_unauthorized</source>
        <translation type="unfinished">Unauthorized</translation>
    </message>
    <message>
        <source>tq_privilege_update_domain</source>
        <translation type="unfinished">Update Domain/LDAP Data</translation>
    </message>
    <message>
        <source>tq_privilege_updating_domain_info</source>
        <translation type="unfinished">Updating domain/LDAP user list. Related operations will be available in a few minutes.</translation>
    </message>
    <message>
        <source>tq_privilege_user_acnt_disabled</source>
        <translation type="unfinished">Disabled</translation>
    </message>
    <message>
        <source>tq_privilege_user_acnt_expired</source>
        <translation type="unfinished">Expired</translation>
    </message>
    <message>
        <source>tq_privilege_user_acnt_expired_date</source>
        <translation type="unfinished">Expires on </translation>
    </message>
    <message>
        <source>tq_privilege_user_acnt_normal</source>
        <translation type="unfinished">Normal</translation>
    </message>
    <message>
        <source>tq_privilege_user_acnt_unknow_status</source>
        <translation type="unfinished">Account unknown status</translation>
    </message>
    <message>
        <source>tq_privilege_user_add_wizard</source>
        <translation type="unfinished">Add User Wizard</translation>
    </message>
    <message>
        <source>tq_privilege_user_cfrmrmv</source>
        <translation type="unfinished">Confirm removal</translation>
    </message>
    <message>
        <source>tq_privilege_user_creation_wizard</source>
        <translation type="unfinished">Creation wizard</translation>
    </message>
    <message>
        <source>tq_privilege_user_delete_confirm</source>
        <translation type="unfinished">I understand the user's home folder will be permanently removed and cannot be recovered.</translation>
    </message>
    <message>
        <source>tq_privilege_user_description</source>
        <translation type="unfinished">Description</translation>
    </message>
    <message>
        <source>tq_privilege_user_info</source>
        <translation type="unfinished">Information</translation>
    </message>
    <message>
        <source>tq_privilege_user_photo</source>
        <translation type="unfinished">Photo</translation>
    </message>
    <message>
        <source>tq_privilege_user_priv_report</source>
        <translation type="unfinished">Privilege report</translation>
    </message>
    <message>
        <source>tq_privilege_user_report_advanced</source>
        <translation type="unfinished">Report advanced</translation>
    </message>
    <message>
        <source>tq_privilege_user_report_camera</source>
        <translation type="unfinished">Report camera</translation>
    </message>
    <message>
        <source>tq_privilege_user_report_emap</source>
        <translation type="unfinished">Report e-map</translation>
    </message>
    <message>
        <source>tq_privilege_user_report_layout</source>
        <translation type="unfinished">Report layout</translation>
    </message>
    <message>
        <source>tq_privilege_user_rm_home_warning</source>
        <translation type="unfinished">Removing the user also removes the user's home folder.</translation>
    </message>
    <message>
        <source>tq_privilege_users_not_exist</source>
        <translation type="unfinished">Users not exist</translation>
    </message>
    <message>
        <source>tq_privilege_view</source>
        <translation type="unfinished">View</translation>
    </message>
    <message>
        <source>tq_privilege_view_snapshots</source>
        <translation type="unfinished">View snapshots</translation>
    </message>
    <message>
        <source>tq_pushservice_error_update_hb_info</source>
        <translation type="unfinished">Error update Hollebox information</translation>
    </message>
    <message>
        <source>tq_pushservice_error_update_msn_account</source>
        <translation type="unfinished">Error update MSN account</translation>
    </message>
    <message>
        <source>tq_pushservice_error_update_skype_account</source>
        <translation type="unfinished">Error update Skype account</translation>
    </message>
    <message>
        <source>tq_pushservice_manage_mobile_device</source>
        <translation type="unfinished">Manage mobile device</translation>
    </message>
    <message>
        <source>tq_pushservice_mobile_lumeye_version</source>
        <translation type="unfinished">Lumeye Version</translation>
    </message>
    <message>
        <source>tq_pushservice_mobile_ferrowin_version</source>
        <translation type="unfinished">Ferrowin Version</translation>
    </message>
    <message>
        <source>tq_pushservice_mobile_model</source>
        <translation type="unfinished">Mobile model</translation>
    </message>
    <message>
        <source>tq_pushservice_mobile_version</source>
        <translation type="unfinished">Firmware Version</translation>
    </message>
    <message>
        <source>tq_pushservice_note_for_add_contact</source>
        <translation type="unfinished">Note for add contact</translation>
    </message>
    <message>
        <source>tq_pushservice_pushserv_test_success</source>
        <translation type="unfinished">The test message was sent.</translation>
    </message>
    <message>
        <source>tq_pushservice_pushservice_account_limit</source>
        <translation type="unfinished">Account limit</translation>
    </message>
    <message>
        <source>tq_pushservice_pushservice_account_num_exceed</source>
        <translation type="unfinished">No more accounts can be added.</translation>
    </message>
    <message>
        <source>tq_pushservice_pushservice_account_the_same</source>
        <translation type="unfinished">Account the same</translation>
    </message>
    <message>
        <source>tq_pushservice_pushservice_desc</source>
        <translation type="unfinished">Description</translation>
    </message>
    <message>
        <source>tq_pushservice_pushservice_mobile</source>
        <translation type="unfinished">Mobile</translation>
    </message>
    <message>
        <source>tq_pushservice_pushservice_mobile_desc</source>
        <translation type="unfinished">Mobile</translation>
    </message>
    <message>
        <source>tq_pushservice_pushservice_mobile_enable</source>
        <translation type="unfinished">Enable mobile device notifications</translation>
    </message>
    <message>
        <source>tq_pushservice_pushservice_mobile_hint</source>
        <translation type="unfinished">Mobile</translation>
    </message>
    <message>
        <source>tq_pushservice_pushservice_mobile_tip</source>
        <translation type="unfinished">Mobile</translation>
    </message>
    <message>
        <source>tq_pushservice_pushservice_msn</source>
        <translation type="unfinished">MSN</translation>
    </message>
    <message>
        <source>tq_pushservice_pushservice_msn_account</source>
        <translation type="unfinished">MSN account</translation>
    </message>
    <message>
        <source>tq_pushservice_pushservice_msn_bot_name</source>
        <translation type="unfinished">MSN bot name</translation>
    </message>
    <message>
        <source>tq_pushservice_pushservice_msn_desc</source>
        <translation type="unfinished">MSN</translation>
    </message>
    <message>
        <source>tq_pushservice_pushservice_msn_enable</source>
        <translation type="unfinished">MSN enable</translation>
    </message>
    <message>
        <source>tq_pushservice_pushservice_skype</source>
        <translation type="unfinished">Skype</translation>
    </message>
    <message>
        <source>tq_pushservice_pushservice_skype_account</source>
        <translation type="unfinished">Skype account</translation>
    </message>
    <message>
        <source>tq_pushservice_pushservice_skype_bot_name</source>
        <translation type="unfinished">Skype bot name</translation>
    </message>
    <message>
        <source>tq_pushservice_pushservice_skype_desc</source>
        <translation type="unfinished">Skype</translation>
    </message>
    <message>
        <source>tq_pushservice_pushservice_skype_enable</source>
        <translation type="unfinished">Skype enable</translation>
    </message>
    <message>
        <source>tq_pushservice_pushservice_tip</source>
        <translation type="unfinished">Push notifications reach the mobile devices paired with this server through the Lumeye app.</translation>
    </message>
    <message>
        <source>tq_pushservice_pushservice_unpair_all_mobile_device</source>
        <translation type="unfinished">Unpair all mobile device</translation>
    </message>
    <message>
        <source>tq_pushservice_pushservice_unpair_device</source>
        <translation type="unfinished">Unpair device</translation>
    </message>
    <message>
        <source>tq_pushservice_send_test_notification</source>
        <translation type="unfinished">Send a test message</translation>
    </message>
    <message>
        <source>tq_reindex_enable_evt_reindex</source>
        <translation type="unfinished">Enable event reindex</translation>
    </message>
    <message>
        <source>tq_reindex_err_evt_moving_task_running</source>
        <translation type="unfinished">Moving of the recordings is in progress. Please wait until it is complete.</translation>
    </message>
    <message>
        <source>tq_reindex_err_same_task_running</source>
        <translation type="unfinished">A re-index task has already been running.</translation>
    </message>
    <message>
        <source>tq_reindex_evt_index</source>
        <translation type="unfinished">Event index</translation>
    </message>
    <message>
        <source>tq_reindex_evt_index_tip</source>
        <translation type="unfinished">Event index</translation>
    </message>
    <message>
        <source>tq_reindex_start</source>
        <translation type="unfinished">Start</translation>
    </message>
    <message>
        <source>tq_reindex_stop</source>
        <translation type="unfinished">Stop</translation>
    </message>
    <message>
        <source>tq_reindex_task_message</source>
        <translation type="unfinished">Task message</translation>
    </message>
    <message>
        <source>tq_reindex_task_stopped_message</source>
        <translation type="unfinished">Task stopped message</translation>
    </message>
    <message>
        <source>tq_sms_api_id</source>
        <translation type="unfinished">API ID</translation>
    </message>
    <message>
        <source>tq_sms_confirm_delete_provider</source>
        <translation type="unfinished">Are you sure you want to delete the selected SMS provider(s)?</translation>
    </message>
    <message>
        <source>tq_sms_enter_nationcode</source>
        <translation type="unfinished">Enter nationcode</translation>
    </message>
    <message>
        <source>tq_sms_has_no_sys_sms</source>
        <translation type="unfinished">Has no system SMS</translation>
    </message>
    <message>
        <source>tq_sms_invalid_url</source>
        <translation type="unfinished">The URL is not valid.</translation>
    </message>
    <message>
        <source>tq_sms_msg_interval</source>
        <translation type="unfinished">Interval</translation>
    </message>
    <message>
        <source>tq_sms_msg_interval_enable</source>
        <translation type="unfinished">Interval enable</translation>
    </message>
    <message>
        <source>tq_sms_primary_phone</source>
        <translation type="unfinished">Primary phone</translation>
    </message>
    <message>
        <source>tq_sms_provider_descript</source>
        <translation type="unfinished">Descript</translation>
    </message>
    <message>
        <source>tq_sms_provider_edit</source>
        <translation type="unfinished">Edit</translation>
    </message>
    <message>
        <source>tq_sms_provider_name</source>
        <translation type="unfinished">Name</translation>
    </message>
    <message>
        <source>tq_sms_provider_new</source>
        <translation type="unfinished">New</translation>
    </message>
    <message>
        <source>tq_sms_provider_param</source>
        <translation type="unfinished">Parameter</translation>
    </message>
    <message>
        <source>tq_sms_provider_param_descript</source>
        <translation type="unfinished">Parameter descript</translation>
    </message>
    <message>
        <source>tq_sms_provider_url</source>
        <translation type="unfinished">URL</translation>
    </message>
    <message>
        <source>tq_sms_provider_url_descript</source>
        <translation type="unfinished">URL descript</translation>
    </message>
    <message>
        <source>tq_sms_provider_url_note</source>
        <translation type="unfinished">URL</translation>
    </message>
    <message>
        <source>tq_sms_secondary_phone</source>
        <translation type="unfinished">Secondary phone</translation>
    </message>
    <message>
        <source>tq_sms_sms_auth</source>
        <translation type="unfinished">SMS authentication</translation>
    </message>
    <message>
        <source>tq_sms_sms_provider</source>
        <translation type="unfinished">SMS provider</translation>
    </message>
    <message>
        <source>tq_sms_sms_test_err</source>
        <translation type="unfinished">SMS test error</translation>
    </message>
    <message>
        <source>tq_sms_sms_test_success</source>
        <translation type="unfinished">SMS test success</translation>
    </message>
    <message>
        <source>tq_sms_smsnotify_enable</source>
        <translation type="unfinished">Smsnotify enable</translation>
    </message>
    <message>
        <source>tq_sms_tq_sms</source>
        <translation type="unfinished">Tarnwatch SMS</translation>
    </message>
    <message>
        <source>tq_sms_sys_sms</source>
        <translation type="unfinished">System SMS</translation>
    </message>
    <message>
        <source>tq_sms_sys_sms_not_enable</source>
        <translation type="unfinished">System SMS not enable</translation>
    </message>
    <message>
        <source>tq_sms_test_sms</source>
        <translation type="unfinished">Test SMS</translation>
    </message>
    <message>
        <source>tq_sms_url_err_duplicated_type</source>
        <translation type="unfinished">URL error duplicated type</translation>
    </message>
    <message>
        <source>tq_sms_url_err_invalid_param</source>
        <translation type="unfinished">URL error invalid parameter</translation>
    </message>
    <message>
        <source>tq_sms_url_err_too_few_param</source>
        <translation type="unfinished">URL error too few parameter</translation>
    </message>
    <message>
        <source>tq_sms_url_err_too_many_param</source>
        <translation type="unfinished">URL error too many parameter</translation>
    </message>
    <message>
        <source>tq_sms_url_param_content</source>
        <translation type="unfinished">URL parameter content</translation>
    </message>
    <message>
        <source>tq_sms_url_param_other</source>
        <translation type="unfinished">URL parameter other</translation>
    </message>
    <message>
        <source>tq_sms_url_param_phone</source>
        <translation type="unfinished">URL parameter phone</translation>
    </message>
    <message>
        <source>sysinfo_status_degraded</source>
        <translation type="unfinished">Degraded</translation>
    </message>
    <message>
        <source>syslog_setting_svr_enable</source>
        <translation type="unfinished">Send logs to a syslog server</translation>
    </message>
    <message>
        <source>system_MTU_value</source>
        <translation type="unfinished">MTU {0}</translation>
    </message>
    <message>
        <source>system_auth_anonymous</source>
        <translation type="unfinished">Anonymous</translation>
    </message>
    <message>
        <source>system_auth_ca_cert</source>
        <translation type="unfinished">CA certificate</translation>
    </message>
    <message>
        <source>system_auth_eap</source>
        <translation type="unfinished">EAP</translation>
    </message>
    <message>
        <source>system_auth_enable</source>
        <translation type="unfinished">Enable</translation>
    </message>
    <message>
        <source>system_auth_import_file</source>
        <translation type="unfinished">Import file</translation>
    </message>
    <message>
        <source>system_auth_note</source>
        <translation type="unfinished">Note</translation>
    </message>
    <message>
        <source>system_auth_phase2</source>
        <translation type="unfinished">Phase 2</translation>
    </message>
    <message>
        <source>system_auth_private_key</source>
        <translation type="unfinished">Private key</translation>
    </message>
    <message>
        <source>system_auth_private_key_passwd</source>
        <translation type="unfinished">Private key password</translation>
    </message>
    <message>
        <source>system_auth_user_cert</source>
        <translation type="unfinished">User certificate</translation>
    </message>
    <message>
        <source>system_basic_information</source>
        <translation type="unfinished">Basic Information</translation>
    </message>
    <message>
        <source>system_cache_management</source>
        <translation type="unfinished">Cache management</translation>
    </message>
    <message>
        <source>system_cannot_change_setting_dhcp</source>
        <translation type="unfinished">Cannot change setting DHCP</translation>
    </message>
    <message>
        <source>system_cannot_disable_main_if</source>
        <translation type="unfinished">Cannot disable main if</translation>
    </message>
    <message>
        <source>system_confirm_disable_write_cache</source>
        <translation type="unfinished">Are you sure you want to disable the write cache?</translation>
    </message>
    <message>
        <source>system_confirm_enable_write_cache</source>
        <translation type="unfinished">Enabling the write cache may lose data at a power failure. Do you want to continue?</translation>
    </message>
    <message>
        <source>system_confirm_restart_tarn</source>
        <translation type="unfinished">Tarnwatch will restart. Do you want to continue?</translation>
    </message>
    <message>
        <source>system_connect_new_ip</source>
        <translation type="unfinished">Applying network settings...</translation>
    </message>
    <message>
        <source>system_cpu1_core</source>
        <translation type="unfinished">CPU 1 cores</translation>
    </message>
    <message>
        <source>system_cpu2_core</source>
        <translation type="unfinished">CPU 2 cores</translation>
    </message>
    <message>
        <source>system_cpu_clock_rate</source>
        <translation type="unfinished">CPU clock rate</translation>
    </message>
    <message>
        <source>system_cpu_cores</source>
        <translation type="unfinished">CPU cores</translation>
    </message>
    <message>
        <source>system_cpu_num</source>
        <translation type="unfinished">CPU number</translation>
    </message>
    <message>
        <source>system_create_bond</source>
        <translation type="unfinished">Create bond</translation>
    </message>
    <message>
        <source>system_date_format_with_year</source>
        <translation type="unfinished">{2}, {0} {1} {3}</translation>
    </message>
    <message>
        <source>system_dcache_config</source>
        <translation type="unfinished">Data cache configuration</translation>
    </message>
    <message>
        <source>system_dcache_desc</source>
        <translation type="unfinished">Data cache</translation>
    </message>
    <message>
        <source>system_dcache_suggest</source>
        <translation type="unfinished">Data cache suggest</translation>
    </message>
    <message>
        <source>system_disk_bad_sector_thr_warn</source>
        <translation type="unfinished">Warning</translation>
    </message>
    <message>
        <source>system_disk_remain_life_thr_warn</source>
        <translation type="unfinished">Warning</translation>
    </message>
    <message>
        <source>system_rb_version</source>
        <translation type="unfinished">Rigbook version</translation>
    </message>
    <message>
        <source>system_edit_network</source>
        <translation type="unfinished">Edit Network</translation>
    </message>
    <message>
        <source>system_enable_vlan</source>
        <translation type="unfinished">Enable VLAN (802.1Q)</translation>
    </message>
    <message>
        <source>system_err_proxy_ipport_empty</source>
        <translation type="unfinished">Error proxy ipport empty</translation>
    </message>
    <message>
        <source>system_error_applying_network_setting</source>
        <translation type="unfinished">Applying network configuration, please wait.</translation>
    </message>
    <message>
        <source>system_error_restore_version</source>
        <translation type="unfinished">Error restore version</translation>
    </message>
    <message>
        <source>system_esata_crashed</source>
        <translation type="unfinished">Crashed</translation>
    </message>
    <message>
        <source>system_esata_device</source>
        <translation type="unfinished">eSATA device</translation>
    </message>
    <message>
        <source>system_eunit</source>
        <translation type="unfinished">Expansion unit</translation>
    </message>
    <message>
        <source>system_externaldevice</source>
        <translation type="unfinished">External Devices</translation>
    </message>
    <message>
        <source>system_full_duplex</source>
        <translation type="unfinished">Full duplex</translation>
    </message>
    <message>
        <source>system_ha_ip</source>
        <translation type="unfinished">HA IP</translation>
    </message>
    <message>
        <source>system_ha_ip_mask</source>
        <translation type="unfinished">HA IP mask</translation>
    </message>
    <message>
        <source>system_ha_network_disable</source>
        <translation type="unfinished">HA network disable</translation>
    </message>
    <message>
        <source>system_ha_network_manual</source>
        <translation type="unfinished">HA network manual</translation>
    </message>
    <message>
        <source>system_half_duplex</source>
        <translation type="unfinished">Half duplex</translation>
    </message>
    <message>
        <source>system_hotkey_reboot_confirm</source>
        <translation type="unfinished">Are you sure you want to restart the system?</translation>
    </message>
    <message>
        <source>system_if_bond</source>
        <translation type="unfinished">Bond</translation>
    </message>
    <message>
        <source>system_if_speed</source>
        <translation type="unfinished">{0} Mbps</translation>
    </message>
    <message>
        <source>system_interface</source>
        <translation type="unfinished">Network Interface</translation>
    </message>
    <message>
        <source>system_ipv6_6in4</source>
        <translation type="unfinished">IPv6 6in4</translation>
    </message>
    <message>
        <source>system_ipv6_6to4</source>
        <translation type="unfinished">IPv6 6to4</translation>
    </message>
    <message>
        <source>system_ipv6_auto</source>
        <translation type="unfinished">IPv6 auto</translation>
    </message>
    <message>
        <source>system_ipv6_dhcp_pd</source>
        <translation type="unfinished">IPv6 DHCP PD</translation>
    </message>
    <message>
        <source>system_ipv6_off</source>
        <translation type="unfinished">IPv6 off</translation>
    </message>
    <message>
        <source>system_ipv6_prefix</source>
        <translation type="unfinished">IPv6 prefix</translation>
    </message>
    <message>
        <source>system_ipv6_prefixleng</source>
        <translation type="unfinished">IPv6 prefixleng</translation>
    </message>
    <message>
        <source>system_ipv6_setup</source>
        <translation type="unfinished">IPv6 setup</translation>
    </message>
    <message>
        <source>system_ipv6_static</source>
        <translation type="unfinished">IPv6 static</translation>
    </message>
    <message>
        <source>system_ipv6_tunnel_warning</source>
        <translation type="unfinished">An IPv6 tunnel may expose the server to the internet.</translation>
    </message>
    <message>
        <source>system_linkaggr_8023ad_error</source>
        <translation type="unfinished">Failed to establish IEEE 802.3ad connection.</translation>
    </message>
    <message>
        <source>system_local_display_version</source>
        <translation type="unfinished">Zuved Ororiza version</translation>
    </message>
    <message>
        <source>system_logout_comfirm</source>
        <translation type="unfinished">You might be logged out after setting time manually. Do you want to continue?</translation>
    </message>
    <message>
        <source>system_mon_1</source>
        <translation type="unfinished">Jan</translation>
    </message>
    <message>
        <source>system_mon_10</source>
        <translation type="unfinished">Oct</translation>
    </message>
    <message>
        <source>system_mon_11</source>
        <translation type="unfinished">Nov</translation>
    </message>
    <message>
        <source>system_mon_12</source>
        <translation type="unfinished">Dec</translation>
    </message>
    <message>
        <source>system_mon_2</source>
        <translation type="unfinished">Feb</translation>
    </message>
    <message>
        <source>system_mon_3</source>
        <translation type="unfinished">Mar</translation>
    </message>
    <message>
        <source>system_mon_4</source>
        <translation type="unfinished">Apr</translation>
    </message>
    <message>
        <source>system_mon_5</source>
        <translation type="unfinished">May</translation>
    </message>
    <message>
        <source>system_mon_6</source>
        <translation type="unfinished">Jun</translation>
    </message>
    <message>
        <source>system_mon_7</source>
        <translation type="unfinished">Jul</translation>
    </message>
    <message>
        <source>system_mon_8</source>
        <translation type="unfinished">Aug</translation>
    </message>
    <message>
        <source>system_mon_9</source>
        <translation type="unfinished">Sep</translation>
    </message>
    <message>
        <source>system_network_interface</source>
        <translation type="unfinished">Network Interface</translation>
    </message>
    <message>
        <source>system_not_allow_vlan_setting</source>
        <translation type="unfinished">Not allow VLAN setting</translation>
    </message>
    <message>
        <source>system_ntp_update_progress</source>
        <translation type="unfinished">{0} is synchronizing with {1}. Please wait.</translation>
    </message>
    <message>
        <source>system_ntp_update_success</source>
        <translation type="unfinished">Successfully synchronized with {0}.</translation>
    </message>
    <message>
        <source>system_ntpdate_enable</source>
        <translation type="unfinished">Synchronize with NTP server</translation>
    </message>
    <message>
        <source>system_ntpdate_server</source>
        <translation type="unfinished">Server address</translation>
    </message>
    <message>
        <source>system_option_in_same_subnet_warn</source>
        <translation type="unfinished">The network interfaces should not be in the same subnet.</translation>
    </message>
    <message>
        <source>system_over_temperature</source>
        <translation type="unfinished">Over temperature</translation>
    </message>
    <message>
        <source>system_power_off</source>
        <translation type="unfinished">Power off</translation>
    </message>
    <message>
        <source>system_power_supply</source>
        <translation type="unfinished">Power supply</translation>
    </message>
    <message>
        <source>system_pppoe_connecting</source>
        <translation type="unfinished">Connecting</translation>
    </message>
    <message>
        <source>system_primary_dns</source>
        <translation type="unfinished">Primary DNS</translation>
    </message>
    <message>
        <source>system_proxy_chk_account</source>
        <translation type="unfinished">Enable proxy authentication</translation>
    </message>
    <message>
        <source>system_proxy_chk_no_proxy</source>
        <translation type="unfinished">No proxy</translation>
    </message>
    <message>
        <source>system_proxy_chk_sys_proxy</source>
        <translation type="unfinished">Auto-detect</translation>
    </message>
    <message>
        <source>system_proxy_server_ip</source>
        <translation type="unfinished">Server IP</translation>
    </message>
    <message>
        <source>system_proxy_tab_name</source>
        <translation type="unfinished">Proxy</translation>
    </message>
    <message>
        <source>system_ramsize</source>
        <translation type="unfinished">Physical memory size</translation>
    </message>
    <message>
        <source>system_reboot_confirm</source>
        <translation type="unfinished">Are you sure you want to restart the system?</translation>
    </message>
    <message>
        <source>system_reboot_msg</source>
        <translation type="unfinished">Reboot</translation>
    </message>
    <message>
        <source>system_reboot_opt</source>
        <translation type="unfinished">Reboot option</translation>
    </message>
    <message>
        <source>system_remote_ipv4_address</source>
        <translation type="unfinished">Remote IPv4 address</translation>
    </message>
    <message>
        <source>system_restart_tarn_soon</source>
        <translation type="unfinished">Restart tarn soon</translation>
    </message>
    <message>
        <source>system_route_gateway</source>
        <translation type="unfinished">Gateway</translation>
    </message>
    <message>
        <source>system_route_gateway_order</source>
        <translation type="unfinished">Service Order</translation>
    </message>
    <message>
        <source>system_route_gateway_warning</source>
        <translation type="unfinished">Please set at least one gateway to avoid disconnection.</translation>
    </message>
    <message>
        <source>system_routerconf_test_conn</source>
        <translation type="unfinished">Routerconf test connection</translation>
    </message>
    <message>
        <source>system_sdcard</source>
        <translation type="unfinished">SD card</translation>
    </message>
    <message>
        <source>system_status_connected</source>
        <translation type="unfinished">Connected</translation>
    </message>
    <message>
        <source>system_status_disconnected</source>
        <translation type="unfinished">Disconnected</translation>
    </message>
    <message>
        <source>system_status_hdd</source>
        <translation type="unfinished">Drive</translation>
    </message>
    <message>
        <source>system_status_hour</source>
        <translation type="unfinished">hour(s)</translation>
    </message>
    <message>
        <source>system_status_ipv6addr</source>
        <translation type="unfinished">IPv6 address</translation>
    </message>
    <message>
        <source>system_status_minute</source>
        <translation type="unfinished">minute(s)</translation>
    </message>
    <message>
        <source>system_status_not_enabled</source>
        <translation type="unfinished">(Not enabled)</translation>
    </message>
    <message>
        <source>system_status_second</source>
        <translation type="unfinished">second(s)</translation>
    </message>
    <message>
        <source>system_status_usb</source>
        <translation type="unfinished">USB device</translation>
    </message>
    <message>
        <source>system_tarn_version</source>
        <translation type="unfinished">Tarnwatch version</translation>
    </message>
    <message>
        <source>system_sys_time</source>
        <translation type="unfinished">System time</translation>
    </message>
    <message>
        <source>system_update_confirm_upgrade</source>
        <translation type="unfinished">Are you sure you want to update now?</translation>
    </message>
    <message>
        <source>system_uptime</source>
        <translation type="unfinished">Uptime</translation>
    </message>
    <message>
        <source>system_usb_audio</source>
        <translation type="unfinished">USB audio device</translation>
    </message>
    <message>
        <source>system_usb_disk</source>
        <translation type="unfinished">USB storage device</translation>
    </message>
    <message>
        <source>system_usb_hub</source>
        <translation type="unfinished">USB hub</translation>
    </message>
    <message>
        <source>system_usb_nodevice</source>
        <translation type="unfinished">No USB devices are plugged in.</translation>
    </message>
    <message>
        <source>system_usb_print</source>
        <translation type="unfinished">USB printer</translation>
    </message>
    <message>
        <source>system_usb_remote</source>
        <translation type="unfinished">USB remote control</translation>
    </message>
    <message>
        <source>system_usb_scard</source>
        <translation type="unfinished">USB card reader</translation>
    </message>
    <message>
        <source>system_usb_ups</source>
        <translation type="unfinished">UPS device</translation>
    </message>
    <message>
        <source>system_usbmodem_set_as_default_gw</source>
        <translation type="unfinished">Set as default gateway</translation>
    </message>
    <message>
        <source>system_use_dhcp</source>
        <translation type="unfinished">Use DHCP</translation>
    </message>
    <message>
        <source>system_use_ha_ip</source>
        <translation type="unfinished">Use HA IP</translation>
    </message>
    <message>
        <source>system_user_pass</source>
        <translation type="unfinished">User pass</translation>
    </message>
    <message>
        <source>system_version_information</source>
        <translation type="unfinished">Version Information</translation>
    </message>
    <message>
        <source>system_vlan_id</source>
        <translation type="unfinished">VLAN ID</translation>
    </message>
    <message>
        <source>system_vlan_notify</source>
        <translation type="unfinished">Important: Make sure your client computer is also tagged to the same VLAN. If your client computer and the Ulvomark product is not within the same VLAN, access to Ulvomark product services using the client computer will not be available until you reset the network settings of your Ulvomark product via the RESET button.</translation>
    </message>
    <message>
        <source>system_volume_disk</source>
        <translation type="unfinished">Drive</translation>
    </message>
    <message>
        <source>system_volume_disk_capacity</source>
        <translation type="unfinished">Size</translation>
    </message>
    <message>
        <source>system_volume_diskfailed</source>
        <translation type="unfinished">Crashed</translation>
    </message>
    <message>
        <source>system_volume_diskfailedsys</source>
        <translation type="unfinished">System Partition Failed</translation>
    </message>
    <message>
        <source>system_volume_disknotuse</source>
        <translation type="unfinished">Not Initialized</translation>
    </message>
    <message>
        <source>system_volume_disknumber</source>
        <translation type="unfinished">No.</translation>
    </message>
    <message>
        <source>system_volume_disksysuse</source>
        <translation type="unfinished">Initialized</translation>
    </message>
    <message>
        <source>system_volume_group</source>
        <translation type="unfinished">Disk Group</translation>
    </message>
    <message>
        <source>system_volume_hot_spare</source>
        <translation type="unfinished">Hot Spare</translation>
    </message>
    <message>
        <source>system_volume_status_repair</source>
        <translation type="unfinished">Repairing</translation>
    </message>
    <message>
        <source>system_volume_totalsize</source>
        <translation type="unfinished">Capacity</translation>
    </message>
    <message>
        <source>system_volume_usedsize</source>
        <translation type="unfinished">Used</translation>
    </message>
    <message>
        <source>system_wcache_failed_due_to_secure_erase</source>
        <translation type="unfinished">Operation failed. Please try again after Secure Erase is completed.</translation>
    </message>
    <message>
        <source>system_weekday_1</source>
        <translation type="unfinished">Mon</translation>
    </message>
    <message>
        <source>system_weekday_2</source>
        <translation type="unfinished">Tue</translation>
    </message>
    <message>
        <source>system_weekday_3</source>
        <translation type="unfinished">Wed</translation>
    </message>
    <message>
        <source>system_weekday_4</source>
        <translation type="unfinished">Thu</translation>
    </message>
    <message>
        <source>system_weekday_5</source>
        <translation type="unfinished">Fri</translation>
    </message>
    <message>
        <source>system_weekday_6</source>
        <translation type="unfinished">Sat</translation>
    </message>
    <message>
        <source>system_weekday_7</source>
        <translation type="unfinished">Sun</translation>
    </message>
    <message>
        <source>system_wimax_no_network</source>
        <translation type="unfinished">Network not found</translation>
    </message>
    <message>
        <source>system_wimax_scanning</source>
        <translation type="unfinished">Scanning</translation>
    </message>
    <message>
        <source>taskqueue_add_file_download_queue</source>
        <translation type="unfinished">Add file download queue</translation>
    </message>
    <message>
        <source>taskqueue_all_message</source>
        <translation type="unfinished">All messages</translation>
    </message>
    <message>
        <source>taskqueue_clear_all</source>
        <translation type="unfinished">Clear all</translation>
    </message>
    <message>
        <source>taskqueue_download_cancel</source>
        <translation type="unfinished">Download cancel</translation>
    </message>
    <message>
        <source>taskqueue_download_cfrm_remove</source>
        <translation type="unfinished">Are you sure you want to remove the selected download(s)?</translation>
    </message>
    <message>
        <source>taskqueue_download_complete</source>
        <translation type="unfinished">Download complete</translation>
    </message>
    <message>
        <source>taskqueue_download_finished</source>
        <translation type="unfinished">Download finished</translation>
    </message>
    <message>
        <source>taskqueue_download_storage_error</source>
        <translation type="unfinished">Unable to download file to the specified path. This may result from insufficient space or permissions.</translation>
    </message>
    <message>
        <source>taskqueue_empty_message</source>
        <translation type="unfinished">No messages</translation>
    </message>
    <message>
        <source>taskqueue_empty_text</source>
        <translation type="unfinished">No messages</translation>
    </message>
    <message>
        <source>taskqueue_multi_files_downloading</source>
        <translation type="unfinished">Multi files downloading</translation>
    </message>
    <message>
        <source>taskqueue_serv_auth_err</source>
        <translation type="unfinished">Server authentication error</translation>
    </message>
    <message>
        <source>taskqueue_serv_disconn</source>
        <translation type="unfinished">Server disconn</translation>
    </message>
    <message>
        <source>taskqueue_serv_occupied</source>
        <translation type="unfinished">Server occupied</translation>
    </message>
    <message>
        <source>taskqueue_serv_unknown</source>
        <translation type="unfinished">Server unknown</translation>
    </message>
    <message>
        <source>taskqueue_status_disconn</source>
        <translation type="unfinished">Status disconn</translation>
    </message>
    <message>
        <source>taskqueue_status_occupied</source>
        <translation type="unfinished">Status occupied</translation>
    </message>
    <message>
        <source>taskqueue_status_unpaired</source>
        <translation type="unfinished">Status unpaired</translation>
    </message>
    <message>
        <source>taskqueue_title</source>
        <translation type="unfinished">Title</translation>
    </message>
    <message>
        <source>timezone_Adelaide</source>
        <translation type="unfinished">Adelaide</translation>
    </message>
    <message>
        <source>timezone_Alaska</source>
        <translation type="unfinished">Alaska</translation>
    </message>
    <message>
        <source>timezone_Almaty</source>
        <translation type="unfinished">Almaty</translation>
    </message>
    <message>
        <source>timezone_Amman</source>
        <translation type="unfinished">Amman</translation>
    </message>
    <message>
        <source>timezone_Amsterdam</source>
        <translation type="unfinished">Amsterdam</translation>
    </message>
    <message>
        <source>timezone_Arizona</source>
        <translation type="unfinished">Arizona</translation>
    </message>
    <message>
        <source>timezone_Athens</source>
        <translation type="unfinished">Athens</translation>
    </message>
    <message>
        <source>timezone_Atlantic</source>
        <translation type="unfinished">Atlantic</translation>
    </message>
    <message>
        <source>timezone_Auckland</source>
        <translation type="unfinished">Auckland</translation>
    </message>
    <message>
        <source>timezone_Azores</source>
        <translation type="unfinished">Azores</translation>
    </message>
    <message>
        <source>timezone_Baghdad</source>
        <translation type="unfinished">Baghdad</translation>
    </message>
    <message>
        <source>timezone_Baku</source>
        <translation type="unfinished">Baku</translation>
    </message>
    <message>
        <source>timezone_Beijing</source>
        <translation type="unfinished">Beijing</translation>
    </message>
    <message>
        <source>timezone_Beirut</source>
        <translation type="unfinished">Beirut</translation>
    </message>
    <message>
        <source>timezone_Belgrade</source>
        <translation type="unfinished">Belgrade</translation>
    </message>
    <message>
        <source>timezone_Bogota</source>
        <translation type="unfinished">Bogota</translation>
    </message>
    <message>
        <source>timezone_Brasilia</source>
        <translation type="unfinished">Brasilia</translation>
    </message>
    <message>
        <source>timezone_Brisbane</source>
        <translation type="unfinished">Brisbane</translation>
    </message>
    <message>
        <source>timezone_Brussels</source>
        <translation type="unfinished">Brussels</translation>
    </message>
    <message>
        <source>timezone_BuenosAires</source>
        <translation type="unfinished">Buenos Aires</translation>
    </message>
    <message>
        <source>timezone_CAT</source>
        <translation type="unfinished">Central Africa</translation>
    </message>
    <message>
        <source>timezone_Calcutta</source>
        <translation type="unfinished">Kolkata</translation>
    </message>
    <message>
        <source>timezone_CapeVerde</source>
        <translation type="unfinished">Cape Verde</translation>
    </message>
    <message>
        <source>timezone_Caracas</source>
        <translation type="unfinished">Caracas</translation>
    </message>
    <message>
        <source>timezone_Casablanc</source>
        <translation type="unfinished">Casablanca</translation>
    </message>
    <message>
        <source>timezone_Central</source>
        <translation type="unfinished">Central</translation>
    </message>
    <message>
        <source>timezone_Chihuahua</source>
        <translation type="unfinished">Chihuahua</translation>
    </message>
    <message>
        <source>timezone_Darwin</source>
        <translation type="unfinished">Darwin</translation>
    </message>
    <message>
        <source>timezone_Dhaka</source>
        <translation type="unfinished">Dhaka</translation>
    </message>
    <message>
        <source>timezone_Dublin</source>
        <translation type="unfinished">Dublin</translation>
    </message>
    <message>
        <source>timezone_EET</source>
        <translation type="unfinished">Eastern Europe</translation>
    </message>
    <message>
        <source>timezone_EastIndiana</source>
        <translation type="unfinished">East Indiana</translation>
    </message>
    <message>
        <source>timezone_Eastern</source>
        <translation type="unfinished">Eastern</translation>
    </message>
    <message>
        <source>timezone_Egypt</source>
        <translation type="unfinished">Egypt</translation>
    </message>
    <message>
        <source>timezone_Ekaterinburg</source>
        <translation type="unfinished">Ekaterinburg</translation>
    </message>
    <message>
        <source>timezone_Fiji</source>
        <translation type="unfinished">Fiji</translation>
    </message>
    <message>
        <source>timezone_Godthab</source>
        <translation type="unfinished">Greenland</translation>
    </message>
    <message>
        <source>timezone_Guam</source>
        <translation type="unfinished">Guam</translation>
    </message>
    <message>
        <source>timezone_Guatemala</source>
        <translation type="unfinished">Guatemala</translation>
    </message>
    <message>
        <source>timezone_Harare</source>
        <translation type="unfinished">Harare</translation>
    </message>
    <message>
        <source>timezone_Hawaii</source>
        <translation type="unfinished">Hawaii</translation>
    </message>
    <message>
        <source>timezone_Helsinki</source>
        <translation type="unfinished">Helsinki</translation>
    </message>
    <message>
        <source>timezone_Irkutsk</source>
        <translation type="unfinished">Irkutsk</translation>
    </message>
    <message>
        <source>timezone_Israel</source>
        <translation type="unfinished">Israel</translation>
    </message>
    <message>
        <source>timezone_Jakarta</source>
        <translation type="unfinished">Jakarta</translation>
    </message>
    <message>
        <source>timezone_Kabul</source>
        <translation type="unfinished">Kabul</translation>
    </message>
    <message>
        <source>timezone_Karachi</source>
        <translation type="unfinished">Karachi</translation>
    </message>
    <message>
        <source>timezone_Katmandu</source>
        <translation type="unfinished">Katmandu</translation>
    </message>
    <message>
        <source>timezone_Krasnoyarsk</source>
        <translation type="unfinished">Krasnoyarsk</translation>
    </message>
    <message>
        <source>timezone_Kuwait</source>
        <translation type="unfinished">Kuwait</translation>
    </message>
    <message>
        <source>timezone_Kwajalein</source>
        <translation type="unfinished">Kwajalein</translation>
    </message>
    <message>
        <source>timezone_La_Paz</source>
        <translation type="unfinished">LA Paz</translation>
    </message>
    <message>
        <source>timezone_Magadan</source>
        <translation type="unfinished">Magadan</translation>
    </message>
    <message>
        <source>timezone_Manaus</source>
        <translation type="unfinished">Manaus</translation>
    </message>
    <message>
        <source>timezone_Melbourne</source>
        <translation type="unfinished">Melbourne</translation>
    </message>
    <message>
        <source>timezone_MexicoCity</source>
        <translation type="unfinished">Mexico City</translation>
    </message>
    <message>
        <source>timezone_Midway</source>
        <translation type="unfinished">Midway</translation>
    </message>
    <message>
        <source>timezone_Minsk</source>
        <translation type="unfinished">Minsk</translation>
    </message>
    <message>
        <source>timezone_Monrovia</source>
        <translation type="unfinished">Monrovia</translation>
    </message>
    <message>
        <source>timezone_Montevideo</source>
        <translation type="unfinished">Montevideo</translation>
    </message>
    <message>
        <source>timezone_Moscow</source>
        <translation type="unfinished">Moscow</translation>
    </message>
    <message>
        <source>timezone_Mountain</source>
        <translation type="unfinished">Mountain</translation>
    </message>
    <message>
        <source>timezone_Muscat</source>
        <translation type="unfinished">Muscat</translation>
    </message>
    <message>
        <source>timezone_Nairobi</source>
        <translation type="unfinished">Nairobi</translation>
    </message>
    <message>
        <source>timezone_Newfoundland</source>
        <translation type="unfinished">Newfoundland</translation>
    </message>
    <message>
        <source>timezone_Noumea</source>
        <translation type="unfinished">Noumea</translation>
    </message>
    <message>
        <source>timezone_Novosibirsk</source>
        <translation type="unfinished">Novosibirsk</translation>
    </message>
    <message>
        <source>timezone_Pacific</source>
        <translation type="unfinished">Pacific</translation>
    </message>
    <message>
        <source>timezone_Perth</source>
        <translation type="unfinished">Perth</translation>
    </message>
    <message>
        <source>timezone_Rangoon</source>
        <translation type="unfinished">Yangon</translation>
    </message>
    <message>
        <source>timezone_Santiago</source>
        <translation type="unfinished">Santiago</translation>
    </message>
    <message>
        <source>timezone_Sarajevo</source>
        <translation type="unfinished">Sarajevo</translation>
    </message>
    <message>
        <source>timezone_Saskatchewan</source>
        <translation type="unfinished">Saskatchewan</translation>
    </message>
    <message>
        <source>timezone_Seoul</source>
        <translation type="unfinished">Seoul</translation>
    </message>
    <message>
        <source>timezone_Singapore</source>
        <translation type="unfinished">Singapore</translation>
    </message>
    <message>
        <source>timezone_South_Georgia</source>
        <translation type="unfinished">South Georgia</translation>
    </message>
    <message>
        <source>timezone_Taipei</source>
        <translation type="unfinished">Taipei</translation>
    </message>
    <message>
        <source>timezone_Tasmania</source>
        <translation type="unfinished">Tasmania</translation>
    </message>
    <message>
        <source>timezone_Tbilisi</source>
        <translation type="unfinished">Tbilisi</translation>
    </message>
    <message>
        <source>timezone_Tehran</source>
        <translation type="unfinished">Tehran</translation>
    </message>
    <message>
        <source>timezone_Tokyo</source>
        <translation type="unfinished">Tokyo</translation>
    </message>
    <message>
        <source>timezone_Ulaanbaatar</source>
        <translation type="unfinished">Ulaanbaatar</translation>
    </message>
    <message>
        <source>timezone_Vladivostok</source>
        <translation type="unfinished">Vladivostok</translation>
    </message>
    <message>
        <source>timezone_WAT</source>
        <translation type="unfinished">West Central Africa</translation>
    </message>
    <message>
        <source>timezone_Windhoek</source>
        <translation type="unfinished">Windhoek</translation>
    </message>
    <message>
        <source>timezone_Yakutsk</source>
        <translation type="unfinished">Yakutsk</translation>
    </message>
    <message>
        <source>timezone_Yerevan</source>
        <translation type="unfinished">Yerevan</translation>
    </message>
    <message>
        <source>transactions_add_trans_device</source>
        <translation type="unfinished">Add Transaction Device Wizard</translation>
    </message>
    <message>
        <source>transactions_arch_kept_log_video_size_gb</source>
        <translation type="unfinished">Limit log and video clip size up to</translation>
    </message>
    <message>
        <source>transactions_arch_video_kept_days</source>
        <translation type="unfinished">Keep corresponding video clips within</translation>
    </message>
    <message>
        <source>transactions_axis_barcode</source>
        <translation type="unfinished">AXIS Barcode Reader</translation>
    </message>
    <message>
        <source>transactions_background_color</source>
        <translation type="unfinished">Background color</translation>
    </message>
    <message>
        <source>transactions_background_transparecy</source>
        <translation type="unfinished">Transparency</translation>
    </message>
    <message>
        <source>transactions_cancel</source>
        <translation type="unfinished">Canceled transaction</translation>
    </message>
    <message>
        <source>transactions_clean_method</source>
        <translation type="unfinished">Clear method</translation>
    </message>
    <message>
        <source>transactions_clean_next_transaction</source>
        <translation type="unfinished">On receiving next transaction</translation>
    </message>
    <message>
        <source>transactions_clean_none</source>
        <translation type="unfinished">None</translation>
    </message>
    <message>
        <source>transactions_clean_receive_instruction</source>
        <translation type="unfinished">On receiving instruction</translation>
    </message>
    <message>
        <source>transactions_collecting_clear</source>
        <translation type="unfinished">Clear All</translation>
    </message>
    <message>
        <source>transactions_collecting_pause</source>
        <translation type="unfinished">Collecting pause</translation>
    </message>
    <message>
        <source>transactions_collecting_start</source>
        <translation type="unfinished">Start Collecting Raw Data</translation>
    </message>
    <message>
        <source>transactions_connect_error</source>
        <translation type="unfinished">Connect error</translation>
    </message>
    <message>
        <source>transactions_connection_type</source>
        <translation type="unfinished">Connection type</translation>
    </message>
    <message>
        <source>transactions_connection_type_TCP</source>
        <translation type="unfinished">TCP</translation>
    </message>
    <message>
        <source>transactions_connection_type_serial</source>
        <translation type="unfinished">Serial Port</translation>
    </message>
    <message>
        <source>transactions_connection_type_webAPI</source>
        <translation type="unfinished">Tarnwatch WebAPI</translation>
    </message>
    <message>
        <source>transactions_data_def</source>
        <translation type="unfinished">Data Definition</translation>
    </message>
    <message>
        <source>transactions_detail</source>
        <translation type="unfinished">Detail</translation>
    </message>
    <message>
        <source>transactions_edit_trans_device</source>
        <translation type="unfinished">Edit transaction device</translation>
    </message>
    <message>
        <source>transactions_encoding_conversion_failed</source>
        <translation type="unfinished">Encoding conversion failed</translation>
    </message>
    <message>
        <source>transactions_event_conf</source>
        <translation type="unfinished">Event configuration</translation>
    </message>
    <message>
        <source>transactions_event_conf_desc</source>
        <translation type="unfinished">Events will be triggered if the raw data matches specified criteria. This event can also be used for Action Rule, Notification, and Live View alerts.</translation>
    </message>
    <message>
        <source>transactions_event_conf_options_regular</source>
        <translation type="unfinished">Regular Expression</translation>
    </message>
    <message>
        <source>transactions_event_conf_options_text</source>
        <translation type="unfinished">Plain text</translation>
    </message>
    <message>
        <source>transactions_flow_control_rtscts</source>
        <translation type="unfinished">RTS/CTS</translation>
    </message>
    <message>
        <source>transactions_flow_control_xonxoff</source>
        <translation type="unfinished">XON/XOFF</translation>
    </message>
    <message>
        <source>transactions_font_color</source>
        <translation type="unfinished">Font color</translation>
    </message>
    <message>
        <source>transactions_font_size</source>
        <translation type="unfinished">Font size</translation>
    </message>
    <message>
        <source>transactions_font_size_large</source>
        <translation type="unfinished">Large</translation>
    </message>
    <message>
        <source>transactions_font_size_medium</source>
        <translation type="unfinished">Medium</translation>
    </message>
    <message>
        <source>transactions_font_size_small</source>
        <translation type="unfinished">Small</translation>
    </message>
    <message>
        <source>transactions_font_style</source>
        <translation type="unfinished">Font style</translation>
    </message>
    <message>
        <source>transactions_font_style_bold</source>
        <translation type="unfinished">Bold</translation>
    </message>
    <message>
        <source>transactions_font_style_normal</source>
        <translation type="unfinished">Normal</translation>
    </message>
    <message>
        <source>transactions_generate_filtered</source>
        <translation type="unfinished">Generate report for filtered items</translation>
    </message>
    <message>
        <source>transactions_generate_filtered_category</source>
        <translation type="unfinished">Generate report for filtered items in this category</translation>
    </message>
    <message>
        <source>transactions_generate_selected</source>
        <translation type="unfinished">Generate report for selected items</translation>
    </message>
    <message>
        <source>transactions_hint_auto_encoding</source>
        <translation type="unfinished">Failed to collect raw data. The encoding settings must match the connected device. Would you like to auto adjust the encoding settings?</translation>
    </message>
    <message>
        <source>transactions_hint_barcode</source>
        <translation type="unfinished">*Enter IP address and port to check connection status. Although these are not mandatory fields, incorrect settings may lead to disconnection and other problems. Please reference the FAQ on Ulvomark website for detail usage of AXIS Barcode.</translation>
    </message>
    <message>
        <source>transactions_hint_collect_setting_change</source>
        <translation type="unfinished">Hint collect setting change</translation>
    </message>
    <message>
        <source>transactions_hint_encoding_failed</source>
        <translation type="unfinished">Failed to collect raw data. Please check if the encoding settings match the connected device.</translation>
    </message>
    <message>
        <source>transactions_hint_not_support_serial</source>
        <translation type="unfinished">*Your Ulvomark NAS does not support serial ports. Only selected NVR models support serial ports.</translation>
    </message>
    <message>
        <source>transactions_hint_rawdata</source>
        <translation type="unfinished">If the raw data is missing or can not be received, please check connection settings in the &quot;Information&quot; page. If the raw data is garbled, please change the encoding method.</translation>
    </message>
    <message>
        <source>transactions_hint_serial</source>
        <translation type="unfinished">1. If your device supports flow control, it is recommended to enable flow control to prevent any data loss.@LTS@br@GTS@2. Please make sure the serial port settings above match the connected device.</translation>
    </message>
    <message>
        <source>transactions_hint_serial_duplicate</source>
        <translation type="unfinished">A transaction device is currently using serial port connection. On each Ulvomark NAS, only one serial port will be available to connect transaction devices.</translation>
    </message>
    <message>
        <source>transactions_hint_textfilter</source>
        <translation type="unfinished">Please set up rules to filter raw data.</translation>
    </message>
    <message>
        <source>transactions_hint_webapi</source>
        <translation type="unfinished">*Enter IP address and port to check connection status. Although these are not mandatory fields, incorrect settings may lead to disconnection and other problems. For more information about how to use Tarnwatch WebAPI, please read Help Articles.</translation>
    </message>
    <message>
        <source>transactions_liveview_osd</source>
        <translation type="unfinished">Live View On-Screen Display</translation>
    </message>
    <message>
        <source>transactions_log_archive_destination</source>
        <translation type="unfinished">Archive destination</translation>
    </message>
    <message>
        <source>transactions_log_archive_setting</source>
        <translation type="unfinished">Log archive setting</translation>
    </message>
    <message>
        <source>transactions_log_desc</source>
        <translation type="unfinished">When exceeding the specified number of days or maximum available space for logs to be kept, logs will be archived to the destination without recordings.</translation>
    </message>
    <message>
        <source>transactions_log_title</source>
        <translation type="unfinished">Log</translation>
    </message>
    <message>
        <source>transactions_match_option</source>
        <translation type="unfinished">Matching Type</translation>
    </message>
    <message>
        <source>transactions_new_transaction</source>
        <translation type="unfinished">New transaction</translation>
    </message>
    <message>
        <source>transactions_no_transaction_device_tip</source>
        <translation type="unfinished">Please {0}add{1} a transaction device(s).</translation>
    </message>
    <message>
        <source>transactions_no_transaction_log_tip</source>
        <translation type="unfinished">No transactions available for viewing.</translation>
    </message>
    <message>
        <source>transactions_notice_trans_still_running</source>
        <translation type="unfinished">Transactions is still running on the recording server(s). Please disable Transactions on all the recording server(s) first.</translation>
    </message>
    <message>
        <source>transactions_omit_text</source>
        <translation type="unfinished">Omit text</translation>
    </message>
    <message>
        <source>transactions_omit_text_hint</source>
        <translation type="unfinished">If any of the strings you would like to omit is defined in Regular Expression, the transaction text will only be displayed on live view after the transaction is completed.</translation>
    </message>
    <message>
        <source>transactions_paired_camera</source>
        <translation type="unfinished">Paired Camera</translation>
    </message>
    <message>
        <source>transactions_paried_cam_same_stream</source>
        <translation type="unfinished">Paired camera same stream</translation>
    </message>
    <message>
        <source>transactions_paritycheck_even</source>
        <translation type="unfinished">Even</translation>
    </message>
    <message>
        <source>transactions_paritycheck_mark</source>
        <translation type="unfinished">Mark</translation>
    </message>
    <message>
        <source>transactions_paritycheck_none</source>
        <translation type="unfinished">None</translation>
    </message>
    <message>
        <source>transactions_paritycheck_odd</source>
        <translation type="unfinished">Odd</translation>
    </message>
    <message>
        <source>transactions_paritycheck_space</source>
        <translation type="unfinished">Space</translation>
    </message>
    <message>
        <source>transactions_pos</source>
        <translation type="unfinished">POS</translation>
    </message>
    <message>
        <source>transactions_position_left</source>
        <translation type="unfinished">Left</translation>
    </message>
    <message>
        <source>transactions_position_right</source>
        <translation type="unfinished">Right</translation>
    </message>
    <message>
        <source>transactions_possible_encoding</source>
        <translation type="unfinished">Possible encoding(s): {0}.</translation>
    </message>
    <message>
        <source>transactions_privilege_add_trans_device</source>
        <translation type="unfinished">Add / Delete transaction device</translation>
    </message>
    <message>
        <source>transactions_privilege_clear_trans</source>
        <translation type="unfinished">Clear transactions</translation>
    </message>
    <message>
        <source>transactions_privilege_download_trans</source>
        <translation type="unfinished">Privilege download transaction</translation>
    </message>
    <message>
        <source>transactions_privilege_edit_archi</source>
        <translation type="unfinished">Edit archive settings</translation>
    </message>
    <message>
        <source>transactions_privilege_edit_trans_device</source>
        <translation type="unfinished">Edit transaction device</translation>
    </message>
    <message>
        <source>transactions_privilege_enable_trans_device</source>
        <translation type="unfinished">Enable / Disable transaction device</translation>
    </message>
    <message>
        <source>transactions_privilege_lock_trans</source>
        <translation type="unfinished">Lock / Unlock transactions</translation>
    </message>
    <message>
        <source>transactions_privilege_view_trans</source>
        <translation type="unfinished">View transactions</translation>
    </message>
    <message>
        <source>transactions_serial_baudrate</source>
        <translation type="unfinished">Baud rate</translation>
    </message>
    <message>
        <source>transactions_serial_databits</source>
        <translation type="unfinished">Data bits</translation>
    </message>
    <message>
        <source>transactions_serial_flowcontrol</source>
        <translation type="unfinished">Flow control</translation>
    </message>
    <message>
        <source>transactions_serial_paritycheck</source>
        <translation type="unfinished">Parity check</translation>
    </message>
    <message>
        <source>transactions_serial_stopbits</source>
        <translation type="unfinished">Stop bits</translation>
    </message>
    <message>
        <source>transactions_start</source>
        <translation type="unfinished">Start of transaction</translation>
    </message>
    <message>
        <source>transactions_stay_time</source>
        <translation type="unfinished">Retain for (seconds)</translation>
    </message>
    <message>
        <source>transactions_stop</source>
        <translation type="unfinished">End of transaction</translation>
    </message>
    <message>
        <source>transactions_tcp_hint</source>
        <translation type="unfinished">*Tarnwatch is the client in the TCP connection. Therefore, the transaction device is required to assume the role of the TCP server.</translation>
    </message>
    <message>
        <source>transactions_text_alignment</source>
        <translation type="unfinished">Alignment</translation>
    </message>
    <message>
        <source>transactions_text_alignment_center</source>
        <translation type="unfinished">Center</translation>
    </message>
    <message>
        <source>transactions_text_alignment_left</source>
        <translation type="unfinished">Left</translation>
    </message>
    <message>
        <source>transactions_text_alignment_right</source>
        <translation type="unfinished">Right</translation>
    </message>
    <message>
        <source>transactions_text_collapse</source>
        <translation type="unfinished">Collapse</translation>
    </message>
    <message>
        <source>transactions_text_expand</source>
        <translation type="unfinished">Expand</translation>
    </message>
    <message>
        <source>transactions_text_filter</source>
        <translation type="unfinished">Text filter</translation>
    </message>
    <message>
        <source>transactions_text_filter_mark_as_breakline</source>
        <translation type="unfinished">Mark as line break</translation>
    </message>
    <message>
        <source>transactions_text_filter_mark_as_ignorance</source>
        <translation type="unfinished">Mark as ignored</translation>
    </message>
    <message>
        <source>transactions_text_filter_mark_as_text</source>
        <translation type="unfinished">Mark as text</translation>
    </message>
    <message>
        <source>transactions_text_filter_replace</source>
        <translation type="unfinished">Replace</translation>
    </message>
    <message>
        <source>transactions_text_filter_search</source>
        <translation type="unfinished">Search</translation>
    </message>
    <message>
        <source>transactions_text_filter_take_regular_cancel</source>
        <translation type="unfinished">Regular Expression used as @LTS@b@GTS@Canceled transaction@LTS@/b@GTS@</translation>
    </message>
    <message>
        <source>transactions_text_filter_take_regular_end</source>
        <translation type="unfinished">Regular Expression used as @LTS@b@GTS@End of transaction@LTS@/b@GTS@</translation>
    </message>
    <message>
        <source>transactions_text_filter_take_regular_start</source>
        <translation type="unfinished">Regular Expression used as @LTS@b@GTS@Start of transaction@LTS@/b@GTS@</translation>
    </message>
    <message>
        <source>transactions_text_filter_take_string_cancel</source>
        <translation type="unfinished">String used as @LTS@b@GTS@Canceled transaction@LTS@/b@GTS@</translation>
    </message>
    <message>
        <source>transactions_text_filter_take_string_end</source>
        <translation type="unfinished">String used as @LTS@b@GTS@End of transaction@LTS@/b@GTS@</translation>
    </message>
    <message>
        <source>transactions_text_filter_take_string_start</source>
        <translation type="unfinished">String used as @LTS@b@GTS@Start of transaction@LTS@/b@GTS@</translation>
    </message>
    <message>
        <source>transactions_text_rawdata</source>
        <translation type="unfinished">Raw data</translation>
    </message>
    <message>
        <source>transactions_text_result</source>
        <translation type="unfinished">Filtered data</translation>
    </message>
    <message>
        <source>transactions_third_party</source>
        <translation type="unfinished">Third-party software</translation>
    </message>
    <message>
        <source>transactions_transaction_settings</source>
        <translation type="unfinished">Transaction Settings</translation>
    </message>
    <message>
        <source>transactions_transactions</source>
        <translation type="unfinished">Transactions</translation>
    </message>
    <message>
        <source>transactions_transactions_canceled</source>
        <translation type="unfinished">Canceled</translation>
    </message>
    <message>
        <source>transactions_transactions_canceled_desc</source>
        <translation type="unfinished">This transaction has been canceled.</translation>
    </message>
    <message>
        <source>transactions_transactions_del_warning</source>
        <translation type="unfinished">Are you sure you want to delete the selected transaction log(s)?</translation>
    </message>
    <message>
        <source>transactions_transactions_detail</source>
        <translation type="unfinished">Transaction Detail</translation>
    </message>
    <message>
        <source>transactions_transactions_device</source>
        <translation type="unfinished">Transaction Device</translation>
    </message>
    <message>
        <source>transactions_transactions_device_all</source>
        <translation type="unfinished">All transaction devices</translation>
    </message>
    <message>
        <source>transactions_transactions_device_del_keep_all</source>
        <translation type="unfinished">Device delete keep all</translation>
    </message>
    <message>
        <source>transactions_transactions_device_del_remove_all</source>
        <translation type="unfinished">Device delete remove all</translation>
    </message>
    <message>
        <source>transactions_transactions_device_del_warning</source>
        <translation type="unfinished">Are you sure you want to delete the selected POS device(s)?</translation>
    </message>
    <message>
        <source>transactions_transactions_disabled_msg</source>
        <translation type="unfinished">Transactions is currently disabled on the selected server, do you want to enable Transactions to continue the setup process?</translation>
    </message>
    <message>
        <source>transactions_transactions_finished</source>
        <translation type="unfinished">Completed</translation>
    </message>
    <message>
        <source>transactions_transactions_history</source>
        <translation type="unfinished">Historical Records</translation>
    </message>
    <message>
        <source>transactions_transactions_incomplete</source>
        <translation type="unfinished">Incomplete</translation>
    </message>
    <message>
        <source>transactions_transactions_incomplete_desc</source>
        <translation type="unfinished">This transaction is incomplete.</translation>
    </message>
    <message>
        <source>transactions_transactions_more</source>
        <translation type="unfinished">More</translation>
    </message>
    <message>
        <source>transactions_transactions_next</source>
        <translation type="unfinished">Next</translation>
    </message>
    <message>
        <source>transactions_transactions_player</source>
        <translation type="unfinished">Transaction Player</translation>
    </message>
    <message>
        <source>transactions_transactions_previous</source>
        <translation type="unfinished">Previous</translation>
    </message>
    <message>
        <source>transactions_transactions_source</source>
        <translation type="unfinished">Transaction source</translation>
    </message>
    <message>
        <source>transactions_transactions_time_end</source>
        <translation type="unfinished">Time end</translation>
    </message>
    <message>
        <source>transactions_transactions_time_start</source>
        <translation type="unfinished">Time start</translation>
    </message>
    <message>
        <source>transactions_transparent_background</source>
        <translation type="unfinished">Transparent background</translation>
    </message>
    <message>
        <source>transactions_trigger_event</source>
        <translation type="unfinished">Triggered Events</translation>
    </message>
    <message>
        <source>transactions_unsupported_encoding</source>
        <translation type="unfinished">This character encoding is not supported.</translation>
    </message>
    <message>
        <source>uicommon_desktop</source>
        <translation type="unfinished">Desktop</translation>
    </message>
    <message>
        <source>uicommon_err_creating_volume</source>
        <translation type="unfinished">Error creating volume</translation>
    </message>
    <message>
        <source>uicommon_err_processing_share_setting</source>
        <translation type="unfinished">Error processing share setting</translation>
    </message>
    <message>
        <source>uicommon_error_demo</source>
        <translation type="unfinished">Error demo</translation>
    </message>
    <message>
        <source>uicommon_error_noprivilege</source>
        <translation type="unfinished">You are not authorized to use this service.</translation>
    </message>
    <message>
        <source>uicommon_error_occupied</source>
        <translation type="unfinished">Error occupied</translation>
    </message>
    <message>
        <source>uicommon_error_relogin</source>
        <translation type="unfinished">Error log in again</translation>
    </message>
    <message>
        <source>uicommon_error_system</source>
        <translation type="unfinished">A system error occurred. Please try again later.</translation>
    </message>
    <message>
        <source>uicommon_error_timeout</source>
        <translation type="unfinished">Error timeout</translation>
    </message>
    <message>
        <source>uicommon_error_unauth</source>
        <translation type="unfinished">Error unauth</translation>
    </message>
    <message>
        <source>uicommon_logout</source>
        <translation type="unfinished">Logout</translation>
    </message>
    <message>
        <source>uicommon_msg_waiting</source>
        <translation type="unfinished">Waiting</translation>
    </message>
    <message>
        <source>uicommon_poweroff_opt</source>
        <translation type="unfinished">Poweroff option</translation>
    </message>
    <message>
        <source>uicommon_reboot_opt</source>
        <translation type="unfinished">Reboot option</translation>
    </message>
    <message>
        <source>uicommon_reboot_warn</source>
        <translation type="unfinished">The system is restarting. Please wait.</translation>
    </message>
    <message>
        <source>uicommon_shutdown_warn</source>
        <translation type="unfinished">The system is shutting down.</translation>
    </message>
    <message>
        <source>uicommon_system_poweroff</source>
        <translation type="unfinished">System poweroff</translation>
    </message>
    <message>
        <source>uicommon_system_reboot</source>
        <translation type="unfinished">System reboot</translation>
    </message>
    <message>
        <source>uicommon_system_reboot_timeout</source>
        <translation type="unfinished">System reboot timeout</translation>
    </message>
    <message>
        <source>uicommon_welcome</source>
        <translation type="unfinished">Welcome</translation>
    </message>
    <message>
        <source>uninstall_wizard_rm_checked</source>
        <translation type="unfinished">Checked</translation>
    </message>
    <message>
        <source>uninstall_wizard_rm_desc</source>
        <translation type="unfinished">Description</translation>
    </message>
    <message>
        <source>uninstall_wizard_rm_keep_recordings_logs</source>
        <translation type="unfinished">Keep recordings logs</translation>
    </message>
    <message>
        <source>uninstall_wizard_rm_keep_system</source>
        <translation type="unfinished">Keep system</translation>
    </message>
    <message>
        <source>uninstall_wizard_rm_title</source>
        <translation type="unfinished">Title</translation>
    </message>
    <message>
        <source>video_analytics_add_node</source>
        <translation type="unfinished">Add node</translation>
    </message>
    <message>
        <source>video_analytics_add_region</source>
        <translation type="unfinished">Add region</translation>
    </message>
    <message>
        <source>video_analytics_add_video_analytics_wizard</source>
        <translation type="unfinished">Add video analytics wizard</translation>
    </message>
    <message>
        <source>video_analytics_application</source>
        <translation type="unfinished">Application</translation>
    </message>
    <message>
        <source>video_analytics_area_setting</source>
        <translation type="unfinished">Area setting</translation>
    </message>
    <message>
        <source>video_analytics_camera</source>
        <translation type="unfinished">Camera</translation>
    </message>
    <message>
        <source>video_analytics_change_direction</source>
        <translation type="unfinished">Change direction</translation>
    </message>
    <message>
        <source>video_analytics_crossing_line</source>
        <translation type="unfinished">Crossing line</translation>
    </message>
    <message>
        <source>video_analytics_daily_statistics</source>
        <translation type="unfinished">Daily statistics</translation>
    </message>
    <message>
        <source>video_analytics_decide_application_info</source>
        <translation type="unfinished">Decide application information</translation>
    </message>
    <message>
        <source>video_analytics_del_node</source>
        <translation type="unfinished">Delete node</translation>
    </message>
    <message>
        <source>video_analytics_del_region</source>
        <translation type="unfinished">Delete region</translation>
    </message>
    <message>
        <source>video_analytics_delete_task_tip</source>
        <translation type="unfinished">Delete task</translation>
    </message>
    <message>
        <source>video_analytics_detection_area</source>
        <translation type="unfinished">Detection area</translation>
    </message>
    <message>
        <source>video_analytics_detection_line</source>
        <translation type="unfinished">Detection line</translation>
    </message>
    <message>
        <source>video_analytics_detection_setting</source>
        <translation type="unfinished">Detection setting</translation>
    </message>
    <message>
        <source>video_analytics_detection_zone</source>
        <translation type="unfinished">Detection zone</translation>
    </message>
    <message>
        <source>video_analytics_edit_video_analytics_task</source>
        <translation type="unfinished">Edit video analytics task</translation>
    </message>
    <message>
        <source>video_analytics_enable_schedule_video_analytics</source>
        <translation type="unfinished">Enable schedule video analytics</translation>
    </message>
    <message>
        <source>video_analytics_enable_video_analytics</source>
        <translation type="unfinished">Enable video analytics</translation>
    </message>
    <message>
        <source>video_analytics_enter_region</source>
        <translation type="unfinished">Enter region</translation>
    </message>
    <message>
        <source>video_analytics_environment_analytics</source>
        <translation type="unfinished">Environment analytics</translation>
    </message>
    <message>
        <source>video_analytics_event_detected</source>
        <translation type="unfinished">Event detected</translation>
    </message>
    <message>
        <source>video_analytics_event_type</source>
        <translation type="unfinished">Event type</translation>
    </message>
    <message>
        <source>video_analytics_export</source>
        <translation type="unfinished">Export</translation>
    </message>
    <message>
        <source>video_analytics_export_bar_chart</source>
        <translation type="unfinished">Export bar chart</translation>
    </message>
    <message>
        <source>video_analytics_export_table</source>
        <translation type="unfinished">Export table</translation>
    </message>
    <message>
        <source>video_analytics_forbidden_direction</source>
        <translation type="unfinished">Forbidden direction</translation>
    </message>
    <message>
        <source>video_analytics_forbidden_direction_a</source>
        <translation type="unfinished">Forbidden direction a</translation>
    </message>
    <message>
        <source>video_analytics_forbidden_direction_b</source>
        <translation type="unfinished">Forbidden direction b</translation>
    </message>
    <message>
        <source>video_analytics_general_tab_desc</source>
        <translation type="unfinished">General tab</translation>
    </message>
    <message>
        <source>video_analytics_heavy_loading</source>
        <translation type="unfinished">Heavy loading</translation>
    </message>
    <message>
        <source>video_analytics_histogram</source>
        <translation type="unfinished">Histogram</translation>
    </message>
    <message>
        <source>video_analytics_history_kept_days</source>
        <translation type="unfinished">History kept days</translation>
    </message>
    <message>
        <source>video_analytics_history_rotation_rule</source>
        <translation type="unfinished">History rotation rule</translation>
    </message>
    <message>
        <source>video_analytics_hourly_statistics</source>
        <translation type="unfinished">Hourly statistics</translation>
    </message>
    <message>
        <source>video_analytics_ignore_sway_object</source>
        <translation type="unfinished">Ignore sway object</translation>
    </message>
    <message>
        <source>video_analytics_indoor_crowded</source>
        <translation type="unfinished">Indoor crowded</translation>
    </message>
    <message>
        <source>video_analytics_information</source>
        <translation type="unfinished">Information</translation>
    </message>
    <message>
        <source>video_analytics_invalid_stream_profile_warning</source>
        <translation type="unfinished">The stream profile is not valid for video analytics.</translation>
    </message>
    <message>
        <source>video_analytics_leave_region</source>
        <translation type="unfinished">Leave region</translation>
    </message>
    <message>
        <source>video_analytics_limit_history_num</source>
        <translation type="unfinished">Limit history number</translation>
    </message>
    <message>
        <source>video_analytics_linechart</source>
        <translation type="unfinished">Linechart</translation>
    </message>
    <message>
        <source>video_analytics_loitering_detection</source>
        <translation type="unfinished">Loitering detection</translation>
    </message>
    <message>
        <source>video_analytics_minimum_object_size</source>
        <translation type="unfinished">Minimum object size</translation>
    </message>
    <message>
        <source>video_analytics_monthly_statistics</source>
        <translation type="unfinished">Monthly statistics</translation>
    </message>
    <message>
        <source>video_analytics_motion_detected</source>
        <translation type="unfinished">Motion detected</translation>
    </message>
    <message>
        <source>video_analytics_no_history_tip</source>
        <translation type="unfinished">No history</translation>
    </message>
    <message>
        <source>video_analytics_no_task_tip</source>
        <translation type="unfinished">No task</translation>
    </message>
    <message>
        <source>video_analytics_non_heavy_loading</source>
        <translation type="unfinished">Non heavy loading</translation>
    </message>
    <message>
        <source>video_analytics_object_counted</source>
        <translation type="unfinished">Object counted</translation>
    </message>
    <message>
        <source>video_analytics_object_counting</source>
        <translation type="unfinished">Object counting</translation>
    </message>
    <message>
        <source>video_analytics_people_counted</source>
        <translation type="unfinished">People counted</translation>
    </message>
    <message>
        <source>video_analytics_people_counting</source>
        <translation type="unfinished">People counting</translation>
    </message>
    <message>
        <source>video_analytics_people_in</source>
        <translation type="unfinished">People in</translation>
    </message>
    <message>
        <source>video_analytics_people_out</source>
        <translation type="unfinished">People out</translation>
    </message>
    <message>
        <source>video_analytics_people_size</source>
        <translation type="unfinished">People size</translation>
    </message>
    <message>
        <source>video_analytics_percent_of_image</source>
        <translation type="unfinished">Percent of image</translation>
    </message>
    <message>
        <source>video_analytics_perf_drop_cause_overspec_iva_stream_warning</source>
        <translation type="unfinished">The video analytics stream exceeds what the server supports; the analytics may slow down.</translation>
    </message>
    <message>
        <source>video_analytics_report</source>
        <translation type="unfinished">Report</translation>
    </message>
    <message>
        <source>video_analytics_report_kept_days</source>
        <translation type="unfinished">Report kept days</translation>
    </message>
    <message>
        <source>video_analytics_report_rotation_rule</source>
        <translation type="unfinished">Report rotation rule</translation>
    </message>
    <message>
        <source>video_analytics_reset_people_count</source>
        <translation type="unfinished">Reset people count</translation>
    </message>
    <message>
        <source>video_analytics_simulate</source>
        <translation type="unfinished">Simulate</translation>
    </message>
    <message>
        <source>video_analytics_stream_profile</source>
        <translation type="unfinished">Stream profile</translation>
    </message>
    <message>
        <source>video_analytics_table</source>
        <translation type="unfinished">Table</translation>
    </message>
    <message>
        <source>video_analytics_trigger_cnt_desc</source>
        <translation type="unfinished">Trigger count</translation>
    </message>
    <message>
        <source>video_analytics_trigger_people_cnt</source>
        <translation type="unfinished">Trigger people count</translation>
    </message>
    <message>
        <source>video_analytics_two_directions</source>
        <translation type="unfinished">Two directions</translation>
    </message>
    <message>
        <source>video_analytics_use_line</source>
        <translation type="unfinished">Use line</translation>
    </message>
    <message>
        <source>video_analytics_use_region</source>
        <translation type="unfinished">Use region</translation>
    </message>
    <message>
        <source>video_analytics_video_analytics</source>
        <translation type="unfinished">Video Analytics</translation>
    </message>
    <message>
        <source>video_analytics_video_analytics_events</source>
        <translation type="unfinished">Video analytics events</translation>
    </message>
    <message>
        <source>video_analytics_weekly_statistics</source>
        <translation type="unfinished">Weekly statistics</translation>
    </message>
    <message>
        <source>video_analytics_zone_detection</source>
        <translation type="unfinished">Zone detection</translation>
    </message>
    <message>
        <source>viewdeck_CPU_temperature</source>
        <translation type="unfinished">Thermal status</translation>
    </message>
    <message>
        <source>viewdeck_add_vd</source>
        <translation type="unfinished">Add Viewdeck Wizard</translation>
    </message>
    <message>
        <source>viewdeck_afterPageText</source>
        <translation type="unfinished">After page text</translation>
    </message>
    <message>
        <source>viewdeck_alert_delete_last_layout</source>
        <translation type="unfinished">You must keep at least one layout.</translation>
    </message>
    <message>
        <source>viewdeck_already_understand</source>
        <translation type="unfinished">Already understand</translation>
    </message>
    <message>
        <source>viewdeck_attention</source>
        <translation type="unfinished">Attention</translation>
    </message>
    <message>
        <source>viewdeck_basic_info</source>
        <translation type="unfinished">Basic information</translation>
    </message>
    <message>
        <source>viewdeck_beforePageText</source>
        <translation type="unfinished">Before page text</translation>
    </message>
    <message>
        <source>viewdeck_beforePageText_</source>
        <translation type="unfinished">Before page text</translation>
    </message>
    <message>
        <source>viewdeck_camera_setting</source>
        <translation type="unfinished">Camera setting</translation>
    </message>
    <message>
        <source>viewdeck_channel_1</source>
        <translation type="unfinished">Channel 1</translation>
    </message>
    <message>
        <source>viewdeck_channel_2</source>
        <translation type="unfinished">Channel 2</translation>
    </message>
    <message>
        <source>viewdeck_channel_3</source>
        <translation type="unfinished">Channel 3</translation>
    </message>
    <message>
        <source>viewdeck_channel_4</source>
        <translation type="unfinished">Channel 4</translation>
    </message>
    <message>
        <source>viewdeck_channel_5</source>
        <translation type="unfinished">Channel 5</translation>
    </message>
    <message>
        <source>viewdeck_channel_6</source>
        <translation type="unfinished">Channel 6</translation>
    </message>
    <message>
        <source>viewdeck_compatible_ver_tip</source>
        <translation type="unfinished">Compatible version</translation>
    </message>
    <message>
        <source>viewdeck_confirm_delete_layout</source>
        <translation type="unfinished">Are you sure you want to delete the selected layout?</translation>
    </message>
    <message>
        <source>viewdeck_confirm_delete_vd</source>
        <translation type="unfinished">Are you sure you want to delete the selected Viewdeck?</translation>
    </message>
    <message>
        <source>viewdeck_confirm_restart_tarn</source>
        <translation type="unfinished">Tarnwatch will restart. Do you want to continue?</translation>
    </message>
    <message>
        <source>viewdeck_conn_err_msg</source>
        <translation type="unfinished">Failed to connect to Viewdeck. Please check the IP address and try again.</translation>
    </message>
    <message>
        <source>viewdeck_current_version</source>
        <translation type="unfinished">Current version</translation>
    </message>
    <message>
        <source>viewdeck_default</source>
        <translation type="unfinished">Default</translation>
    </message>
    <message>
        <source>viewdeck_description</source>
        <translation type="unfinished">Description</translation>
    </message>
    <message>
        <source>viewdeck_detail_info</source>
        <translation type="unfinished">Detail information</translation>
    </message>
    <message>
        <source>viewdeck_device</source>
        <translation type="unfinished">Device</translation>
    </message>
    <message>
        <source>viewdeck_device_info</source>
        <translation type="unfinished">Information</translation>
    </message>
    <message>
        <source>viewdeck_device_name</source>
        <translation type="unfinished">Device name</translation>
    </message>
    <message>
        <source>viewdeck_disable_comment</source>
        <translation type="unfinished">Disable comment</translation>
    </message>
    <message>
        <source>viewdeck_disconnected_step1</source>
        <translation type="unfinished">Disconnected step 1</translation>
    </message>
    <message>
        <source>viewdeck_displaypage</source>
        <translation type="unfinished">Displayed page</translation>
    </message>
    <message>
        <source>viewdeck_do_not_show_again</source>
        <translation type="unfinished">Do not show again</translation>
    </message>
    <message>
        <source>viewdeck_downgrade_tip</source>
        <translation type="unfinished">Downgrade</translation>
    </message>
    <message>
        <source>viewdeck_download_failed</source>
        <translation type="unfinished">Download failed</translation>
    </message>
    <message>
        <source>viewdeck_download_failed_no_dot</source>
        <translation type="unfinished">Download failed no dot</translation>
    </message>
    <message>
        <source>viewdeck_download_warn</source>
        <translation type="unfinished">Do not disconnect the Viewdeck while the file downloads.</translation>
    </message>
    <message>
        <source>viewdeck_edit_liveview</source>
        <translation type="unfinished">Edit Live View</translation>
    </message>
    <message>
        <source>viewdeck_edit_vd</source>
        <translation type="unfinished">Edit Settings</translation>
    </message>
    <message>
        <source>viewdeck_enable_auth</source>
        <translation type="unfinished">Enable authentication</translation>
    </message>
    <message>
        <source>viewdeck_enable_jumbo_frame</source>
        <translation type="unfinished">Enable jumbo frame</translation>
    </message>
    <message>
        <source>viewdeck_enter_auth</source>
        <translation type="unfinished">Enter authentication</translation>
    </message>
    <message>
        <source>viewdeck_enter_device_name</source>
        <translation type="unfinished">Enter device name</translation>
    </message>
    <message>
        <source>viewdeck_error_apply_lock</source>
        <translation type="unfinished">Apply lock</translation>
    </message>
    <message>
        <source>viewdeck_error_autoupdate_cancel_failed</source>
        <translation type="unfinished">Autoupdate cancel failed</translation>
    </message>
    <message>
        <source>viewdeck_error_bad_hollex_version</source>
        <translation type="unfinished">Invalid Hollex version</translation>
    </message>
    <message>
        <source>viewdeck_error_check_new_hollex_err</source>
        <translation type="unfinished">Check new Hollex error</translation>
    </message>
    <message>
        <source>viewdeck_error_dest_no_path</source>
        <translation type="unfinished">Destination no path</translation>
    </message>
    <message>
        <source>viewdeck_error_file_not_exist</source>
        <translation type="unfinished">File not exist</translation>
    </message>
    <message>
        <source>viewdeck_error_filename_pat</source>
        <translation type="unfinished">File name pat</translation>
    </message>
    <message>
        <source>viewdeck_error_fs_ro</source>
        <translation type="unfinished">File system ro</translation>
    </message>
    <message>
        <source>viewdeck_error_model</source>
        <translation type="unfinished">Model</translation>
    </message>
    <message>
        <source>viewdeck_error_occupied</source>
        <translation type="unfinished">Occupied</translation>
    </message>
    <message>
        <source>viewdeck_error_updater_prehook_failed</source>
        <translation type="unfinished">Updater prehook failed</translation>
    </message>
    <message>
        <source>viewdeck_error_verify_patch</source>
        <translation type="unfinished">Verify patch</translation>
    </message>
    <message>
        <source>viewdeck_error_volume_busy_waiting</source>
        <translation type="unfinished">Volume busy waiting</translation>
    </message>
    <message>
        <source>viewdeck_event_downloading</source>
        <translation type="unfinished">Event downloading</translation>
    </message>
    <message>
        <source>viewdeck_expired_date</source>
        <translation type="unfinished">Expired date</translation>
    </message>
    <message>
        <source>viewdeck_extended_screen</source>
        <translation type="unfinished">Extended screen</translation>
    </message>
    <message>
        <source>viewdeck_failed_to_save</source>
        <translation type="unfinished">Failed to save</translation>
    </message>
    <message>
        <source>viewdeck_fan_error</source>
        <translation type="unfinished">Fan error</translation>
    </message>
    <message>
        <source>viewdeck_fan_status</source>
        <translation type="unfinished">Fan status</translation>
    </message>
    <message>
        <source>viewdeck_fieldset_remote</source>
        <translation type="unfinished">Fieldset remote</translation>
    </message>
    <message>
        <source>viewdeck_firmware_instruction</source>
        <translation type="unfinished">Firmware instruction</translation>
    </message>
    <message>
        <source>viewdeck_firmware_not_found</source>
        <translation type="unfinished">Firmware not found</translation>
    </message>
    <message>
        <source>viewdeck_firmware_restart_confirm</source>
        <translation type="unfinished">The Viewdeck will restart to apply the firmware. Do you want to continue?</translation>
    </message>
    <message>
        <source>viewdeck_firmware_upgrade_step1</source>
        <translation type="unfinished">Step 1</translation>
    </message>
    <message>
        <source>viewdeck_firmware_upgrade_step2</source>
        <translation type="unfinished">Step 2</translation>
    </message>
    <message>
        <source>viewdeck_firmware_upgrade_step3</source>
        <translation type="unfinished">Step 3</translation>
    </message>
    <message>
        <source>viewdeck_firmware_upgrade_step4</source>
        <translation type="unfinished">Step 4</translation>
    </message>
    <message>
        <source>viewdeck_firmware_upgrade_step4_browse</source>
        <translation type="unfinished">Step 4 browse</translation>
    </message>
    <message>
        <source>viewdeck_firmware_upgrade_step5</source>
        <translation type="unfinished">Step 5</translation>
    </message>
    <message>
        <source>viewdeck_firmware_version</source>
        <translation type="unfinished">Firmware version</translation>
    </message>
    <message>
        <source>viewdeck_firstpage</source>
        <translation type="unfinished">First page</translation>
    </message>
    <message>
        <source>viewdeck_fix_aspect_ratio</source>
        <translation type="unfinished">Fix aspect ratio</translation>
    </message>
    <message>
        <source>viewdeck_full_screen</source>
        <translation type="unfinished">Full screen</translation>
    </message>
    <message>
        <source>viewdeck_hide_welcome_msg</source>
        <translation type="unfinished">Hide welcome</translation>
    </message>
    <message>
        <source>viewdeck_incompatible</source>
        <translation type="unfinished">Incompatible</translation>
    </message>
    <message>
        <source>viewdeck_incompatible_model</source>
        <translation type="unfinished">This Viewdeck model is not supported.</translation>
    </message>
    <message>
        <source>viewdeck_incompatible_tq_version</source>
        <translation type="unfinished">Incompatible Tarnwatch version</translation>
    </message>
    <message>
        <source>viewdeck_incompatible_version</source>
        <translation type="unfinished">The Viewdeck firmware version installed is incompatible. Please update to the newest version.</translation>
    </message>
    <message>
        <source>viewdeck_interrupt_downloading</source>
        <translation type="unfinished">Interrupt downloading</translation>
    </message>
    <message>
        <source>viewdeck_invalid_device_name</source>
        <translation type="unfinished">Invalid device name</translation>
    </message>
    <message>
        <source>viewdeck_invalid_ip</source>
        <translation type="unfinished">Invalid IP</translation>
    </message>
    <message>
        <source>viewdeck_ip_status</source>
        <translation type="unfinished">IP status</translation>
    </message>
    <message>
        <source>viewdeck_lable_layout</source>
        <translation type="unfinished">Label layout</translation>
    </message>
    <message>
        <source>viewdeck_lang_display</source>
        <translation type="unfinished">Display language</translation>
    </message>
    <message>
        <source>viewdeck_lang_display_title</source>
        <translation type="unfinished">Display Language</translation>
    </message>
    <message>
        <source>viewdeck_lastpage</source>
        <translation type="unfinished">Last page</translation>
    </message>
    <message>
        <source>viewdeck_layout</source>
        <translation type="unfinished">Layout</translation>
    </message>
    <message>
        <source>viewdeck_layout_management</source>
        <translation type="unfinished">Edit Layout</translation>
    </message>
    <message>
        <source>viewdeck_layout_setting_tips</source>
        <translation type="unfinished">Layout setting</translation>
    </message>
    <message>
        <source>viewdeck_link_status</source>
        <translation type="unfinished">Network status</translation>
    </message>
    <message>
        <source>viewdeck_lock_hint</source>
        <translation type="unfinished">Lock</translation>
    </message>
    <message>
        <source>viewdeck_lock_setting</source>
        <translation type="unfinished">Lock setting</translation>
    </message>
    <message>
        <source>viewdeck_lock_status</source>
        <translation type="unfinished">Lock status</translation>
    </message>
    <message>
        <source>viewdeck_lock_vd</source>
        <translation type="unfinished">Lock Viewdeck</translation>
    </message>
    <message>
        <source>viewdeck_log_downloading</source>
        <translation type="unfinished">Log downloading</translation>
    </message>
    <message>
        <source>viewdeck_main_screen</source>
        <translation type="unfinished">Main screen</translation>
    </message>
    <message>
        <source>viewdeck_message</source>
        <translation type="unfinished">Message</translation>
    </message>
    <message>
        <source>viewdeck_min_tq_support_ver</source>
        <translation type="unfinished">Minimum Tarnwatch support version</translation>
    </message>
    <message>
        <source>viewdeck_model_name</source>
        <translation type="unfinished">Model name</translation>
    </message>
    <message>
        <source>viewdeck_msg_waiting</source>
        <translation type="unfinished">Waiting</translation>
    </message>
    <message>
        <source>viewdeck_mtu_value</source>
        <translation type="unfinished">MTU value</translation>
    </message>
    <message>
        <source>viewdeck_multi_event_download</source>
        <translation type="unfinished">Multi event download</translation>
    </message>
    <message>
        <source>viewdeck_network</source>
        <translation type="unfinished">Network</translation>
    </message>
    <message>
        <source>viewdeck_network_setting</source>
        <translation type="unfinished">Network Settings</translation>
    </message>
    <message>
        <source>viewdeck_new_mechanism_tip</source>
        <translation type="unfinished">New mechanism</translation>
    </message>
    <message>
        <source>viewdeck_new_vd</source>
        <translation type="unfinished">New Viewdeck</translation>
    </message>
    <message>
        <source>viewdeck_nextpage</source>
        <translation type="unfinished">Next page</translation>
    </message>
    <message>
        <source>viewdeck_no_vd_found</source>
        <translation type="unfinished">No Viewdecks were found.</translation>
    </message>
    <message>
        <source>viewdeck_no_vd_tip</source>
        <translation type="unfinished">Please {0}add{1} Viewdecks to start using this live-view solution.</translation>
    </message>
    <message>
        <source>viewdeck_ntpdate_server</source>
        <translation type="unfinished">NTP server</translation>
    </message>
    <message>
        <source>viewdeck_operating_time</source>
        <translation type="unfinished">Operating time</translation>
    </message>
    <message>
        <source>viewdeck_operation_prohibited</source>
        <translation type="unfinished">Operation failed. Some of the selected Viewdeck models are not compatible.</translation>
    </message>
    <message>
        <source>viewdeck_overheating_shutdown</source>
        <translation type="unfinished">Overheating shutdown</translation>
    </message>
    <message>
        <source>viewdeck_paired_server</source>
        <translation type="unfinished">Paired server</translation>
    </message>
    <message>
        <source>viewdeck_paired_server_ip</source>
        <translation type="unfinished">Paired server IP</translation>
    </message>
    <message>
        <source>viewdeck_paired_server_title</source>
        <translation type="unfinished">Paired server</translation>
    </message>
    <message>
        <source>viewdeck_poweroff_opt</source>
        <translation type="unfinished">Poweroff option</translation>
    </message>
    <message>
        <source>viewdeck_prevpage</source>
        <translation type="unfinished">Previous page</translation>
    </message>
    <message>
        <source>viewdeck_recommand_ver_msg</source>
        <translation type="unfinished">Recommend version</translation>
    </message>
    <message>
        <source>viewdeck_recommand_ver_tip</source>
        <translation type="unfinished">Recommend version</translation>
    </message>
    <message>
        <source>viewdeck_refresh</source>
        <translation type="unfinished">Refresh</translation>
    </message>
    <message>
        <source>viewdeck_remote_desc</source>
        <translation type="unfinished">Remote</translation>
    </message>
    <message>
        <source>viewdeck_remove_perference_downgrade</source>
        <translation type="unfinished">Remove preference downgrade</translation>
    </message>
    <message>
        <source>viewdeck_remove_vd_tip</source>
        <translation type="unfinished">Remove Viewdeck</translation>
    </message>
    <message>
        <source>viewdeck_revert_in_seconds</source>
        <translation type="unfinished">Revert in seconds</translation>
    </message>
    <message>
        <source>viewdeck_same_as_main_screen</source>
        <translation type="unfinished">Same as main screen</translation>
    </message>
    <message>
        <source>viewdeck_save_snapshot</source>
        <translation type="unfinished">Save snapshot</translation>
    </message>
    <message>
        <source>viewdeck_scan</source>
        <translation type="unfinished">Scan</translation>
    </message>
    <message>
        <source>viewdeck_security_lock</source>
        <translation type="unfinished">Security lock</translation>
    </message>
    <message>
        <source>viewdeck_serial_number</source>
        <translation type="unfinished">Serial number</translation>
    </message>
    <message>
        <source>viewdeck_server_incompatible</source>
        <translation type="unfinished">Server incompatible</translation>
    </message>
    <message>
        <source>viewdeck_server_intr</source>
        <translation type="unfinished">Server intr</translation>
    </message>
    <message>
        <source>viewdeck_server_name</source>
        <translation type="unfinished">Server name</translation>
    </message>
    <message>
        <source>viewdeck_server_name_low</source>
        <translation type="unfinished">Server name low</translation>
    </message>
    <message>
        <source>viewdeck_set_layout_default</source>
        <translation type="unfinished">Set layout default</translation>
    </message>
    <message>
        <source>viewdeck_shutdown_warn</source>
        <translation type="unfinished">The Viewdeck is shutting down.</translation>
    </message>
    <message>
        <source>viewdeck_shutting_down</source>
        <translation type="unfinished">Shutting down</translation>
    </message>
    <message>
        <source>viewdeck_sns_identifier_key</source>
        <translation type="unfinished">SNS identifier key</translation>
    </message>
    <message>
        <source>viewdeck_status_abnormal</source>
        <translation type="unfinished">Abnormal</translation>
    </message>
    <message>
        <source>viewdeck_status_day</source>
        <translation type="unfinished">day(s)</translation>
    </message>
    <message>
        <source>viewdeck_status_normal</source>
        <translation type="unfinished">Status normal</translation>
    </message>
    <message>
        <source>viewdeck_status_time</source>
        <translation type="unfinished">Status time</translation>
    </message>
    <message>
        <source>viewdeck_suggest_upgrade</source>
        <translation type="unfinished">Suggest upgrade</translation>
    </message>
    <message>
        <source>viewdeck_support</source>
        <translation type="unfinished">Support</translation>
    </message>
    <message>
        <source>viewdeck_support_channel_chkbox</source>
        <translation type="unfinished">Support channel chkbox</translation>
    </message>
    <message>
        <source>viewdeck_system_resetting</source>
        <translation type="unfinished">System resetting</translation>
    </message>
    <message>
        <source>viewdeck_system_settings</source>
        <translation type="unfinished">System Settings</translation>
    </message>
    <message>
        <source>viewdeck_tcpip_dhcp</source>
        <translation type="unfinished">Get network configuration automatically (DHCP)</translation>
    </message>
    <message>
        <source>viewdeck_tcpip_gateway</source>
        <translation type="unfinished">Default gateway</translation>
    </message>
    <message>
        <source>viewdeck_tcpip_ipaddr</source>
        <translation type="unfinished">IP address</translation>
    </message>
    <message>
        <source>viewdeck_tcpip_lan</source>
        <translation type="unfinished">LAN</translation>
    </message>
    <message>
        <source>viewdeck_tcpip_manual</source>
        <translation type="unfinished">Use manual configuration</translation>
    </message>
    <message>
        <source>viewdeck_tcpip_mask</source>
        <translation type="unfinished">Subnet mask</translation>
    </message>
    <message>
        <source>viewdeck_temperature</source>
        <translation type="unfinished">Temperature</translation>
    </message>
    <message>
        <source>viewdeck_temperature_high</source>
        <translation type="unfinished">Temperature high</translation>
    </message>
    <message>
        <source>viewdeck_test_vd</source>
        <translation type="unfinished">Test Connection</translation>
    </message>
    <message>
        <source>viewdeck_time_zone</source>
        <translation type="unfinished">Time zone</translation>
    </message>
    <message>
        <source>viewdeck_time_zone_title</source>
        <translation type="unfinished">Time Zone</translation>
    </message>
    <message>
        <source>viewdeck_today</source>
        <translation type="unfinished">Today</translation>
    </message>
    <message>
        <source>viewdeck_unauth_comment</source>
        <translation type="unfinished">Unauth comment</translation>
    </message>
    <message>
        <source>viewdeck_unlock_vd</source>
        <translation type="unfinished">Unlock Viewdeck</translation>
    </message>
    <message>
        <source>viewdeck_unpair_step1</source>
        <translation type="unfinished">Unpair step 1</translation>
    </message>
    <message>
        <source>viewdeck_unsupport_video</source>
        <translation type="unfinished">The video format or resolution of this camera is unsupported.</translation>
    </message>
    <message>
        <source>viewdeck_upgrade_checksum_failed</source>
        <translation type="unfinished">The file's checksum does not match.</translation>
    </message>
    <message>
        <source>viewdeck_upgrade_fail</source>
        <translation type="unfinished">Fail</translation>
    </message>
    <message>
        <source>viewdeck_upgrade_file_failed</source>
        <translation type="unfinished">File failed</translation>
    </message>
    <message>
        <source>viewdeck_upgrade_tq</source>
        <translation type="unfinished">Tarnwatch</translation>
    </message>
    <message>
        <source>viewdeck_upgrade_step1</source>
        <translation type="unfinished">Step 1</translation>
    </message>
    <message>
        <source>viewdeck_upgrade_step2</source>
        <translation type="unfinished">Step 2</translation>
    </message>
    <message>
        <source>viewdeck_upgrade_step3</source>
        <translation type="unfinished">Step 3</translation>
    </message>
    <message>
        <source>viewdeck_upgrade_write_failed</source>
        <translation type="unfinished">Write failed</translation>
    </message>
    <message>
        <source>viewdeck_usb_drive_detected</source>
        <translation type="unfinished">Detected</translation>
    </message>
    <message>
        <source>viewdeck_usb_drive_eject</source>
        <translation type="unfinished">Eject</translation>
    </message>
    <message>
        <source>viewdeck_usb_drive_eject_fail</source>
        <translation type="unfinished">Eject fail</translation>
    </message>
    <message>
        <source>viewdeck_usb_drive_eject_success</source>
        <translation type="unfinished">Eject success</translation>
    </message>
    <message>
        <source>viewdeck_usb_drive_item</source>
        <translation type="unfinished">Item</translation>
    </message>
    <message>
        <source>viewdeck_usb_drive_mount_fail</source>
        <translation type="unfinished">Mount fail</translation>
    </message>
    <message>
        <source>viewdeck_usb_drive_mount_success</source>
        <translation type="unfinished">Mount success</translation>
    </message>
    <message>
        <source>viewdeck_usb_drive_mounted</source>
        <translation type="unfinished">Mounted</translation>
    </message>
    <message>
        <source>viewdeck_usb_drive_removed</source>
        <translation type="unfinished">Removed</translation>
    </message>
    <message>
        <source>viewdeck_usb_drive_title</source>
        <translation type="unfinished">Title</translation>
    </message>
    <message>
        <source>viewdeck_usb_drive_unmount_fail</source>
        <translation type="unfinished">Unmount fail</translation>
    </message>
    <message>
        <source>viewdeck_usb_drive_unmount_success</source>
        <translation type="unfinished">Unmount success</translation>
    </message>
    <message>
        <source>viewdeck_usb_space_not_enough</source>
        <translation type="unfinished">There is not enough space on the USB drive.</translation>
    </message>
    <message>
        <source>viewdeck_usbdisk</source>
        <translation type="unfinished">Usbdisk</translation>
    </message>
    <message>
        <source>viewdeck_vdmini_not_support_tip</source>
        <translation type="unfinished">Viewdeck mini not support</translation>
    </message>
    <message>
        <source>viewdeck_vd_firmware</source>
        <translation type="unfinished">Viewdeck firmware</translation>
    </message>
    <message>
        <source>viewdeck_vd_has_been_added</source>
        <translation type="unfinished">This Viewdeck already exists and cannot be added.</translation>
    </message>
    <message>
        <source>viewdeck_vd_has_been_locked</source>
        <translation type="unfinished">This Viewdeck is locked and cannot be added. Please unlock it first.</translation>
    </message>
    <message>
        <source>viewdeck_vd_incompatible</source>
        <translation type="unfinished">Viewdeck incompatible</translation>
    </message>
    <message>
        <source>viewdeck_vd_locked</source>
        <translation type="unfinished">Locked</translation>
    </message>
    <message>
        <source>viewdeck_vd_locked_message</source>
        <translation type="unfinished">Viewdeck locked message</translation>
    </message>
    <message>
        <source>viewdeck_vd_model</source>
        <translation type="unfinished">Model</translation>
    </message>
    <message>
        <source>viewdeck_vd_pairing</source>
        <translation type="unfinished">Viewdeck pairing</translation>
    </message>
    <message>
        <source>viewdeck_vd_search_result</source>
        <translation type="unfinished">Search Results</translation>
    </message>
    <message>
        <source>viewdeck_vd_status_configuring</source>
        <translation type="unfinished">Configuring</translation>
    </message>
    <message>
        <source>viewdeck_vd_status_locked</source>
        <translation type="unfinished">Viewdeck status locked</translation>
    </message>
    <message>
        <source>viewdeck_vd_status_unpaired</source>
        <translation type="unfinished">Viewdeck status unpaired</translation>
    </message>
    <message>
        <source>viewdeck_vd_unlocked</source>
        <translation type="unfinished">Viewdeck unlocked</translation>
    </message>
    <message>
        <source>viewdeck_vd_unlocked_message</source>
        <translation type="unfinished">Viewdeck unlocked message</translation>
    </message>
    <message>
        <source>viewdeck_vd_unpaired</source>
        <translation type="unfinished">Unpaired</translation>
    </message>
    <message>
        <source>viewdeck_vd_upgrade</source>
        <translation type="unfinished">Viewdeck upgrade</translation>
    </message>
    <message>
        <source>viewdeck_vd_version</source>
        <translation type="unfinished">Version</translation>
    </message>
    <message>
        <source>viewdeck_want_to_keep_settings</source>
        <translation type="unfinished">Want to keep settings</translation>
    </message>
    <message>
        <source>viewdeck_warning_plug_usb</source>
        <translation type="unfinished">Please plug in a USB drive.</translation>
    </message>
    <message>
        <source>viewdeck_welcome_msg</source>
        <translation type="unfinished">Welcome</translation>
    </message>
    <message>
        <source>viewdeck_welcome_msg_after_upgrade</source>
        <translation type="unfinished">Welcome message after upgrade</translation>
    </message>
    <message>
        <source>viewdeck_wizard_compatiibility_note</source>
        <translation type="unfinished">Viewdeck firmware is only compatible with Viewdeck 3.0 or below. Starting from version 4.0, Viewdeck adopts a new login mechanism and will no longer require pairing with Tarnwatch.</translation>
    </message>
    <message>
        <source>vtype_bad_alias</source>
        <translation type="unfinished">Invalid alias</translation>
    </message>
    <message>
        <source>vtype_bad_ddns_noip_alphanumspace</source>
        <translation type="unfinished">Invalid DDNS noip alphanumspace</translation>
    </message>
    <message>
        <source>vtype_bad_ddns_noip_password</source>
        <translation type="unfinished">Invalid DDNS noip password</translation>
    </message>
    <message>
        <source>vtype_bad_domain_name</source>
        <translation type="unfinished">Invalid domain name</translation>
    </message>
    <message>
        <source>vtype_bad_email</source>
        <translation type="unfinished">The e-mail address is not valid.</translation>
    </message>
    <message>
        <source>vtype_bad_field</source>
        <translation type="unfinished">Invalid field</translation>
    </message>
    <message>
        <source>vtype_bad_groupname</source>
        <translation type="unfinished">Invalid group name</translation>
    </message>
    <message>
        <source>vtype_bad_host</source>
        <translation type="unfinished">Invalid host</translation>
    </message>
    <message>
        <source>vtype_bad_hostname</source>
        <translation type="unfinished">Invalid host name</translation>
    </message>
    <message>
        <source>vtype_bad_ip</source>
        <translation type="unfinished">Invalid IP</translation>
    </message>
    <message>
        <source>vtype_bad_iporhostname</source>
        <translation type="unfinished">Invalid IP or host name</translation>
    </message>
    <message>
        <source>vtype_bad_iscsi_lunname</source>
        <translation type="unfinished">Invalid iSCSI lunname</translation>
    </message>
    <message>
        <source>vtype_bad_iscsi_password</source>
        <translation type="unfinished">Invalid iSCSI password</translation>
    </message>
    <message>
        <source>vtype_bad_iscsi_targetiqn</source>
        <translation type="unfinished">Invalid iSCSI targetiqn</translation>
    </message>
    <message>
        <source>vtype_bad_iscsi_targetname</source>
        <translation type="unfinished">Invalid iSCSI targetname</translation>
    </message>
    <message>
        <source>vtype_bad_iscsi_username</source>
        <translation type="unfinished">Invalid iSCSI user name</translation>
    </message>
    <message>
        <source>vtype_bad_mask</source>
        <translation type="unfinished">Invalid mask</translation>
    </message>
    <message>
        <source>vtype_bad_multicast_ip</source>
        <translation type="unfinished">The group address you entered is invalid or has already been used in the settings of another camera.</translation>
    </message>
    <message>
        <source>vtype_bad_networkgroupname</source>
        <translation type="unfinished">Invalid networkgroupname</translation>
    </message>
    <message>
        <source>vtype_bad_number</source>
        <translation type="unfinished">Invalid number</translation>
    </message>
    <message>
        <source>vtype_bad_port</source>
        <translation type="unfinished">Invalid port</translation>
    </message>
    <message>
        <source>vtype_bad_relay_alias_name</source>
        <translation type="unfinished">Invalid relay alias name</translation>
    </message>
    <message>
        <source>vtype_bad_sharename</source>
        <translation type="unfinished">The share name is not valid.</translation>
    </message>
    <message>
        <source>vtype_bad_url</source>
        <translation type="unfinished">Invalid URL</translation>
    </message>
    <message>
        <source>vtype_bad_username</source>
        <translation type="unfinished">Invalid user name</translation>
    </message>
    <message>
        <source>vtype_password_confirm_failed</source>
        <translation type="unfinished">The passwords do not match.</translation>
    </message>
    <message>
        <source>watermark_LANG_CHS</source>
        <translation type="unfinished">简体中文</translation>
    </message>
    <message>
        <source>watermark_LANG_CHT</source>
        <translation type="unfinished">繁體中文</translation>
    </message>
    <message>
        <source>watermark_LANG_CSY</source>
        <translation type="unfinished">Český</translation>
    </message>
    <message>
        <source>watermark_LANG_DAN</source>
        <translation type="unfinished">Dansk</translation>
    </message>
    <message>
        <source>watermark_LANG_DEU</source>
        <translation type="unfinished">Deutsch</translation>
    </message>
    <message>
        <source>watermark_LANG_ENU</source>
        <translation type="unfinished">English</translation>
    </message>
    <message>
        <source>watermark_LANG_ESN</source>
        <translation type="unfinished">Español</translation>
    </message>
    <message>
        <source>watermark_LANG_FRA</source>
        <translation type="unfinished">Français</translation>
    </message>
    <message>
        <source>watermark_LANG_HUN</source>
        <translation type="unfinished">Magyar</translation>
    </message>
    <message>
        <source>watermark_LANG_ITA</source>
        <translation type="unfinished">Italiano</translation>
    </message>
    <message>
        <source>watermark_LANG_JPN</source>
        <translation type="unfinished">日本語</translation>
    </message>
    <message>
        <source>watermark_LANG_KRN</source>
        <translation type="unfinished">한국어</translation>
    </message>
    <message>
        <source>watermark_LANG_NLD</source>
        <translation type="unfinished">Nederlands</translation>
    </message>
    <message>
        <source>watermark_LANG_NOR</source>
        <translation type="unfinished">Norsk</translation>
    </message>
    <message>
        <source>watermark_LANG_PLK</source>
        <translation type="unfinished">Polski</translation>
    </message>
    <message>
        <source>watermark_LANG_PTB</source>
        <translation type="unfinished">Português do Brasil</translation>
    </message>
    <message>
        <source>watermark_LANG_PTG</source>
        <translation type="unfinished">Português Europeu</translation>
    </message>
    <message>
        <source>watermark_LANG_RUS</source>
        <translation type="unfinished">Русский</translation>
    </message>
    <message>
        <source>watermark_LANG_SVE</source>
        <translation type="unfinished">Svenska</translation>
    </message>
    <message>
        <source>watermark_LANG_TRK</source>
        <translation type="unfinished">Türkçe</translation>
    </message>
    <message>
        <source>watermark_LANG_default</source>
        <translation type="unfinished">System default</translation>
    </message>
    <message>
        <source>watermark_about</source>
        <translation type="unfinished">About</translation>
    </message>
    <message>
        <source>watermark_about_content</source>
        <translation type="unfinished">About content</translation>
    </message>
    <message>
        <source>watermark_about_title</source>
        <translation type="unfinished">About</translation>
    </message>
    <message>
        <source>watermark_about_version</source>
        <translation type="unfinished">About version</translation>
    </message>
    <message>
        <source>watermark_header_hbserial</source>
        <translation type="unfinished">Serial number</translation>
    </message>
    <message>
        <source>watermark_header_endtime</source>
        <translation type="unfinished">End time</translation>
    </message>
    <message>
        <source>watermark_header_filename</source>
        <translation type="unfinished">File name</translation>
    </message>
    <message>
        <source>watermark_header_starttime</source>
        <translation type="unfinished">Start time</translation>
    </message>
    <message>
        <source>watermark_header_status</source>
        <translation type="unfinished">Status</translation>
    </message>
    <message>
        <source>watermark_help</source>
        <translation type="unfinished">Help</translation>
    </message>
    <message>
        <source>watermark_main_window_title</source>
        <translation type="unfinished">Watermark Checker</translation>
    </message>
    <message>
        <source>watermark_openfile_select</source>
        <translation type="unfinished">Select files</translation>
    </message>
    <message>
        <source>watermark_openfile_tip</source>
        <translation type="unfinished">Open files</translation>
    </message>
    <message>
        <source>watermark_openfile_title</source>
        <translation type="unfinished">Open Files</translation>
    </message>
    <message>
        <source>watermark_openfolder_tip</source>
        <translation type="unfinished">Open a folder</translation>
    </message>
    <message>
        <source>watermark_openfolder_title</source>
        <translation type="unfinished">Open Folder</translation>
    </message>
    <message>
        <source>watermark_removefile_tip</source>
        <translation type="unfinished">Remove files</translation>
    </message>
    <message>
        <source>watermark_setting</source>
        <translation type="unfinished">Preferences</translation>
    </message>
    <message>
        <source>watermark_status_fail</source>
        <translation type="unfinished">Failed</translation>
    </message>
    <message>
        <source>watermark_status_pass</source>
        <translation type="unfinished">Passed</translation>
    </message>
    <message>
        <source>watermark_status_processing</source>
        <translation type="unfinished">Processing</translation>
    </message>
    <message>
        <source>watermark_statusbar_totalfile</source>
        <translation type="unfinished">Total files: {0}</translation>
    </message>
    <message>
        <source>widget_add_widget</source>
        <translation type="unfinished">Select widgets</translation>
    </message>
    <message>
        <source>widget_cancel_on_top</source>
        <translation type="unfinished">Do not keep on top</translation>
    </message>
    <message>
        <source>widget_dock_leftbottom</source>
        <translation type="unfinished">Bottom left</translation>
    </message>
    <message>
        <source>widget_dock_lefttop</source>
        <translation type="unfinished">Top left</translation>
    </message>
    <message>
        <source>widget_dock_rightbottom</source>
        <translation type="unfinished">Bottom right</translation>
    </message>
    <message>
        <source>widget_dock_righttop</source>
        <translation type="unfinished">Top right</translation>
    </message>
    <message>
        <source>widget_dock_to</source>
        <translation type="unfinished">Dock position</translation>
    </message>
    <message>
        <source>widget_plz_add_widget</source>
        <translation type="unfinished">Click the + button to add widgets</translation>
    </message>
    <message>
        <source>widget_widget_on_top</source>
        <translation type="unfinished">Keep on top</translation>
    </message>
    <message>
        <source>widget_widget_view</source>
        <translation type="unfinished">Widget view</translation>
    </message>
</context>
</TS>
