#!/usr/bin/python3
"""The demo answers its largest lists as before while its one loop goes on answering every other
call: the camera window's list of every camera is made and written a part at a time, and the
records it is made of are worked out without what the window never reads; every answer a
handler returns is written between turns of the loop, byte for byte as json.dumps writes it; the
camera counts and the e-map list are worked out a part at a time.

Run by CTest beside test_demo.py; in-process, on the demo's own functions."""
import asyncio
import base64
import json
import os
import sys
import unittest
from types import SimpleNamespace

HERE = os.path.dirname(os.path.abspath(__file__))
sys.path.insert(0, HERE)

from demo import camera_data, handlers  # noqa: E402
from tarnserver import dispatch, registry, turns  # noqa: E402

PER_TURN = handlers._LISTED_PER_TURN


def answered_meanwhile(work):
    """Whether a call made while work (a coroutine) runs is answered before work ends."""
    async def run():
        task = asyncio.ensure_future(work)

        async def small_call():
            return not task.done()

        meanwhile = await asyncio.ensure_future(small_call())
        await task
        return meanwhile, task.result()

    return asyncio.run(run())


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


class TestAnswersWrittenInTurns(unittest.TestCase):
    def test_written_as_json_dumps_writes_data(self):
        rows = [{"id": n, "name": "Till %d" % n, "rule": {"lines": [1, 2.5, None, True]}} for n in range(5000)]
        profiles = [{"id": n, "cameras": [{"id": c, "view": c % 2 == 0} for c in range(3000)]} for n in range(5)]
        cases = {
            "empty": {},
            "scalars": {"success": True, "data": {"total": 0, "text": "caf\u00e9 \"q\" \\", "f": 1e20, "n": None}},
            "a long list": {"success": True, "data": {"total": len(rows), "data": rows}},
            "a few records of long lists": {"success": True, "data": {"profiles": profiles}},
            "keys that are no text": {"data": {1: "one", "2": [{3: 4}]}},
            "a list of lists": [[1, 2], [], [[{"a": []}]]] * 30,
            "a bare list": list(range(PER_TURN * 2 + 1)),
            "an object of many members": {"data": {"cam%d" % n: {"id": n} for n in range(PER_TURN * 3)}},
        }
        for name, value in cases.items():
            with self.subTest(name):
                self.assertEqual(asyncio.run(turns.dumps(value)), json.dumps(value, separators=(",", ":")))

    def test_other_calls_are_answered_while_an_answer_is_written(self):
        big = {"success": True, "data": {"data": [{"id": n} for n in range(3 * PER_TURN)]}}

        @registry.handler("turns_test_big")
        async def big_answer(ctx):
            return big

        try:
            ctx = SimpleNamespace(params={})
            meanwhile, response = answered_meanwhile(
                dispatch.reply_from_entry(ctx, {"handler": "turns_test_big", "status": 200}))
        finally:
            registry.HANDLERS.pop("turns_test_big", None)
        self.assertTrue(meanwhile)
        self.assertEqual((response.status, response.content_type), (200, "application/json"))
        self.assertEqual(response.text, json.dumps(big, separators=(",", ":")))


class TestSiteListsWorkedOutInTurns(unittest.TestCase):
    def test_camera_counts_let_other_calls_through(self):
        module = handlers.route_module("camera_list")
        cams = [{"id": n, "camStatus": 1 + n % 2, "vendor": "Vivex", "ownerHbId": n % 3} for n in range(3 * PER_TURN)]
        stores = {"cameras": {"cameras": cams, "delcam": []}, "grpmnt": {}}
        meanwhile, counts = answered_meanwhile(module.counts(stores, {}))
        self.assertTrue(meanwhile)
        self.assertEqual(counts["total"], 3 * PER_TURN)
        self.assertEqual(counts["server"], {"-1": 3 * PER_TURN, "0": PER_TURN, "1": PER_TURN, "2": PER_TURN})

    def test_log_filter_and_counts_let_other_calls_through(self):
        module = handlers.route_module("logs")
        records = [{"id": str(n), "type": 1 + n % 3, "hbId": n % 4, "desc": "record %d" % n, "detail_id": 0,
                    "time": 1700000000 + 60 * n, "update_time": 1700000000 + 60 * n, "user_name": "",
                    "categ": 2, "device": n % 5000} for n in range(3 * PER_TURN)]
        page = {"records": records, "zone": "UTC"}
        # A filter naming thousands of devices, as the filter of a large recorder's cameras does.
        wanted = [d for d in range(0, 5000, 2)]
        params = {"filterDev": "true", "cameraIds": ",".join(str(d) for d in wanted), "hbId": -1}
        meanwhile, chosen = answered_meanwhile(module.selected(page, params))
        self.assertTrue(meanwhile)
        self.assertEqual(sorted(int(r["id"]) for r in chosen),
                         [n for n in range(3 * PER_TURN) if (n % 5000) % 2 == 0])
        meanwhile, counts = answered_meanwhile(module.counts(page, chosen, {"timezoneOffset": 0}))
        self.assertTrue(meanwhile)
        self.assertEqual(counts["total"], len(chosen))
        self.assertEqual(sum(day["-1"] for key, day in counts["date"].items() if key != "-1"), len(chosen))
        self.assertEqual(sum(day["am"] + day["pm"] for key, day in counts["date"].items() if key != "-1"),
                         len(chosen))

    def test_emap_list_with_pictures_as_before(self):
        module = handlers.route_module("emap_store")
        plan = {"width": 400, "height": 300, "rooms": [[10, 10, 100, 100]], "items": []}
        maps = [dict(plan, id=n, name="Floor %d" % n) for n in range(1, 2 * PER_TURN + 2)]
        maps[-1] = dict(maps[-1], rooms=[[20, 20, 50, 50]])
        state = SimpleNamespace(extensions={})

        def call(method, **params):
            record = {"api": "ULVO.Tarnwatch.Emap", "api_method": method, "params": params}
            ctx = SimpleNamespace(state=state, record=record, entry={"maps": maps}, params=params)
            return answered_meanwhile(module.emap_store(ctx))

        meanwhile, listed = call("List", includeImage=True)
        self.assertTrue(meanwhile)
        stored = state.extensions[module.KEY]["servers"]["0"]
        self.assertEqual([m["imageData"] for m in listed["data"]["emap"]],
                         [base64.b64encode(m["picture"]).decode() for m in stored])
        self.assertNotEqual(listed["data"]["emap"][0]["imageData"], listed["data"]["emap"][-1]["imageData"])
        # A saved picture is listed as saved, not as the one it replaced.
        other = base64.b64encode(b"\x89PNG\r\n\x1a\n" + b"\0" * 64).decode()
        call("Save", emapIds=1, name="Floor 1", imgData=other, imgName="new.png", imgWidth=8, imgHeight=8)
        listed = call("List", includeImage=True)[1]["data"]["emap"]
        self.assertEqual((listed[0]["imageData"], listed[0]["filename"]), (other, "new.png"))
        self.assertEqual(listed[1]["imageData"], base64.b64encode(stored[1]["picture"]).decode())


if __name__ == "__main__":
    unittest.main()
