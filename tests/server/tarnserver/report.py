"""Reports a server hands out as files. The client's download queue writes the body of the
answer into the file as it comes, so a report is the page itself (never a JSON envelope around
it): a titled HTML table under a header row, every text escaped, answered whole or, for a
resumed download ("Range: bytes=N-"), from that byte on."""
import datetime
import html
import re
import zoneinfo

from aiohttp import web


def html_table(title, columns, rows):
    """The page's bytes: columns are the header texts, rows lists of cell values."""
    head = "".join("<th>%s</th>" % html.escape(str(c)) for c in columns)
    body = "".join("<tr>%s</tr>\n" % "".join("<td>%s</td>" % html.escape(str(v)) for v in row) for row in rows)
    page = ("<!DOCTYPE html>\n<html><head><meta charset=\"utf-8\"><title>%s</title></head><body>"
            "<h1>%s</h1>\n<table>\n<tr>%s</tr>\n%s</table></body></html>\n"
            % (html.escape(title), html.escape(title), head, body))
    return page.encode("utf-8")


def file_answer(body, request, content_type="text/html"):
    """The file, or its part from the offset a resumed download asks for (416 past its end)."""
    headers = {"Accept-Ranges": "bytes"}
    asked = request.headers.get("Range", "").strip() if request is not None else ""
    m = re.fullmatch(r"bytes=(\d+)-", asked)
    if m:
        start = int(m.group(1))
        if start >= len(body):
            return web.Response(status=416, headers={"Content-Range": "bytes */%d" % len(body)})
        headers["Content-Range"] = "bytes %d-%d/%d" % (start, len(body) - 1, len(body))
        return web.Response(status=206, body=body[start:], content_type=content_type, charset="utf-8",
                            headers=headers)
    return web.Response(body=body, content_type=content_type, charset="utf-8", headers=headers)


def time_text(stamp, zone=None, offset_minutes=None):
    """A time in seconds since 1970 as the report shows it: "yyyy/MM/dd HH:mm:ss" on the clock
    of the zone named (an IANA name), or of a fixed offset east of UTC, else UTC."""
    if offset_minutes is not None:
        tz = datetime.timezone(datetime.timedelta(minutes=offset_minutes))
    else:
        try:
            tz = zoneinfo.ZoneInfo(zone) if zone else datetime.timezone.utc
        except (zoneinfo.ZoneInfoNotFoundError, ValueError):
            tz = datetime.timezone.utc
    try:
        return datetime.datetime.fromtimestamp(int(stamp), tz).strftime("%Y/%m/%d %H:%M:%S")
    except (TypeError, ValueError, OverflowError, OSError):
        return ""
