#!/usr/bin/python3
"""The demo answers its largest lists as before while its one loop goes on answering every other
call: the camera window's list of every camera is made and written a part at a time, and the
records it is made of are worked out without what the window never reads.

Run by CTest beside test_demo.py; in-process, on the demo's own functions."""
import asyncio
import json
import os
import sys
import unittest

HERE = os.path.dirname(os.path.abspath(__file__))
sys.path.insert(0, HERE)

from demo import camera_data, handlers  # noqa: E402

PER_TURN = handlers._LISTED_PER_TURN


def cameras(count):
    """Site cameras as the list's records have them, some with saved settings of their own."""
    return [dict({"id": n, "name": "Camera %d" % n, "vendor": "Vivex", "model": "VX-3200", "ownerHbId": n % 3},
                 **({camera_data.SAVED_DETAIL: {"camFps": 30}} if n % 2 else {}))
            for n in range(1, count + 1)]


def old_text(listed, caps, privileges):
    """The list as the demo wrote it in one go."""
    made = [handlers._list_record(dict(c), caps, privileges) for c in listed["cameras"]]
    return json.dumps({"success": True, "data": dict(listed, cameras=made)}, separators=(",", ":"))


class TestCameraWindowList(unittest.TestCase):
    def setUp(self):
        self.model = handlers.route_module("camera_model")
        self.caps = self.model.load_caps()
        self.assertIn("Vivex VX-3200", self.caps)

    def test_other_calls_are_answered_while_the_list_is_made(self):
        listed = {"cameras": cameras(3 * PER_TURN), "total": 3 * PER_TURN}

        async def run():
            reply = asyncio.ensure_future(handlers._window_list_reply(listed, self.caps, True, 200))

            async def small_call():
                return reply.done()

            answered_after_the_list = await asyncio.ensure_future(small_call())
            await reply
            return answered_after_the_list

        self.assertFalse(asyncio.run(run()))

    def test_the_list_is_written_as_in_one_go_data(self):
        for count, privileges in ((0, True), (1, False), (PER_TURN, True), (2 * PER_TURN + 1, False)):
            with self.subTest(count=count, privileges=privileges):
                listed = {"cameras": cameras(count), "total": count + 7}
                expected = old_text({"cameras": [dict(c) for c in listed["cameras"]], "total": count + 7},
                                    self.caps, privileges)
                reply = asyncio.run(handlers._window_list_reply(listed, self.caps, privileges, 200))
                self.assertEqual(reply.status, 200)
                self.assertEqual(reply.content_type, "application/json")
                self.assertEqual(reply.text, expected)

    def test_a_row_tells_what_the_cameras_whole_record_tells(self):
        for cam in cameras(2) + [{"id": 9, "vendor": "Nobody", "model": "Z", "detailInfo": {"camFps": 5}}]:
            with self.subTest(id=cam["id"]):
                full = camera_data.with_detail(self.model, self.caps, dict(cam, detailInfo=dict(cam["detailInfo"]))
                                               if "detailInfo" in cam else cam)
                row = camera_data.listed_details(self.model, self.caps, cam)
                detail = full["detailInfo"]
                self.assertEqual(row["stm_info"][0], {"type": 0, "resolution": detail.get("camResolution", ""),
                                                      "fps": detail.get("camFps", 0)})
                self.assertEqual((row["audioType"], row["rotation_by_space"], row["camRecShare"]),
                                 (detail.get("camAudioType", 0), detail.get("camRotBySpace", 0),
                                  camera_data._recording_share(self.model, full.get("ownerHbId", 0),
                                                               detail.get("camRecSharePath"))[0]))

    def test_each_saved_camera_has_a_week_of_its_own(self):
        cap = self.caps["Vivex VX-3200"]
        first, second = self.model.detail_info(1, cap), self.model.detail_info(2, cap)
        first["camSchedule"][0][0] = 9
        first["edgeStgDownloadSch"][6][47] = 9
        self.assertEqual(second["camSchedule"],
                         self.model.schedule(lambda day, slot: 1 if 14 <= slot < 40 or day in (0, 6) else 2))
        self.assertEqual(second["edgeStgDownloadSch"], self.model.schedule(lambda day, slot: 1 if slot < 12 else 0))
        self.assertEqual(self.model.detail_info(3, cap)["camSchedule"][0][0], 1)


if __name__ == "__main__":
    unittest.main()
