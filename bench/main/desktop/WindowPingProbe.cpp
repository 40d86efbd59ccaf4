// The user's side of the window system, in a process of its own: every interval it sends the
// window it is told of a _NET_WM_PING client message, as a window manager does to see whether a
// program still answers, and prints how long the answer took. The client answers the ping from
// its GUI thread's event loop, where it also takes the user's clicks and keys, so a ping's round
// trip is how long a click made at that moment waited. The window system is what the probe and
// the client share; nothing of the client's process is read.
//   bench_window_ping_probe [--interval MS]
//     stdin:  "window <id>" (a top-level X window, decimal) to ping from now on, "quit" or its end
//     stdout: "pong <sent> <round trip>" for each answer, "waiting <sent> <waited>" at the end for
//             each ping never answered; times in ms of the monotonic clock (QElapsedTimer's)
//   bench_window_ping_probe --tied PROGRAM [ARG...]
//     runs PROGRAM (an X server for a run) so that it ends when the process that started the
//     probe ends, however that one ends
#include <xcb/xcb.h>

#include <algorithm>
#include <cerrno>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <ctime>
#include <map>
#include <string>
#include <poll.h>
#include <signal.h>
#include <sys/prctl.h>
#include <unistd.h>

namespace {

double NowMs()
{
    timespec now{};
    clock_gettime(CLOCK_MONOTONIC, &now);
    return double(now.tv_sec) * 1000.0 + double(now.tv_nsec) / 1e6;
}

xcb_atom_t InternAtom(xcb_connection_t* connection, const char* name)
{
    xcb_intern_atom_reply_t* reply =
        xcb_intern_atom_reply(connection, xcb_intern_atom(connection, 0, uint16_t(strlen(name)), name), nullptr);
    const xcb_atom_t atom = reply ? reply->atom : xcb_atom_t(XCB_ATOM_NONE);
    free(reply);
    return atom;
}

class Prober
{
public:
    Prober(xcb_connection_t* connection, xcb_window_t root)
        : m_connection(connection), m_root(root), m_protocols(InternAtom(connection, "WM_PROTOCOLS")),
          m_ping(InternAtom(connection, "_NET_WM_PING"))
    {
        // The answer goes to the root window with the substructure masks: anyone who selected
        // substructure notices there hears it.
        const uint32_t mask = XCB_EVENT_MASK_SUBSTRUCTURE_NOTIFY | XCB_EVENT_MASK_STRUCTURE_NOTIFY;
        xcb_change_window_attributes(m_connection, m_root, XCB_CW_EVENT_MASK, &mask);
        xcb_flush(m_connection);
    }

    void SetTarget(xcb_window_t window) { m_target = window; }

    void Ping()
    {
        if (m_target == XCB_WINDOW_NONE)
            return;
        // The ping's own number stands in its timestamp field, which the answer carries back.
        const uint32_t id = ++m_lastId;
        xcb_client_message_event_t event{};
        event.response_type = XCB_CLIENT_MESSAGE;
        event.format = 32;
        event.window = m_target;
        event.type = m_protocols;
        event.data.data32[0] = m_ping;
        event.data.data32[1] = id;
        event.data.data32[2] = m_target;
        m_sent[id] = NowMs();
        xcb_send_event(m_connection, 0, m_target, XCB_EVENT_MASK_NO_EVENT, reinterpret_cast<const char*>(&event));
        xcb_flush(m_connection);
    }

    // Reads what the server sent; false once the connection is gone.
    bool ReadEvents()
    {
        while (xcb_generic_event_t* event = xcb_poll_for_event(m_connection)) {
            if ((event->response_type & 0x7f) == XCB_CLIENT_MESSAGE) {
                const auto* message = reinterpret_cast<const xcb_client_message_event_t*>(event);
                if (message->type == m_protocols && message->data.data32[0] == m_ping && message->window == m_root)
                    Answered(message->data.data32[1]);
            }
            free(event);
        }
        return xcb_connection_has_error(m_connection) == 0;
    }

    void PrintWaiting()
    {
        const double now = NowMs();
        for (const auto& [id, sent] : m_sent)
            printf("waiting %.1f %.1f\n", sent, now - sent);
        fflush(stdout);
    }

private:
    void Answered(uint32_t id)
    {
        const auto found = m_sent.find(id);
        if (found == m_sent.end())
            return;
        printf("pong %.1f %.1f\n", found->second, NowMs() - found->second);
        fflush(stdout);
        m_sent.erase(found);
    }

    xcb_connection_t* m_connection;
    xcb_window_t m_root;
    xcb_atom_t m_protocols;
    xcb_atom_t m_ping;
    xcb_window_t m_target = XCB_WINDOW_NONE;
    uint32_t m_lastId = 0;
    std::map<uint32_t, double> m_sent;
};

// One line of the standard input; false at its end or on "quit".
bool ReadCommand(const std::string& line, Prober& prober)
{
    if (line == "quit")
        return false;
    if (line.rfind("window ", 0) == 0)
        prober.SetTarget(xcb_window_t(strtoul(line.c_str() + 7, nullptr, 10)));
    return true;
}

int RunTied(char** argv)
{
    // Kept across the exec: the program ends with the process that started this one.
    prctl(PR_SET_PDEATHSIG, SIGTERM);
    if (getppid() == 1)
        return 1;
    execvp(argv[0], argv);
    perror(argv[0]);
    return 127;
}

} // namespace

int main(int argc, char** argv)
{
    if (argc > 2 && strcmp(argv[1], "--tied") == 0)
        return RunTied(argv + 2);
    prctl(PR_SET_PDEATHSIG, SIGTERM);
    int intervalMs = 100;
    if (argc > 2 && strcmp(argv[1], "--interval") == 0)
        intervalMs = std::max(10, atoi(argv[2]));
    int screenNumber = 0;
    xcb_connection_t* connection = xcb_connect(nullptr, &screenNumber);
    if (xcb_connection_has_error(connection)) {
        fprintf(stderr, "bench_window_ping_probe: no X display\n");
        return 1;
    }
    xcb_screen_iterator_t screens = xcb_setup_roots_iterator(xcb_get_setup(connection));
    for (int i = 0; i < screenNumber && screens.rem > 0; ++i)
        xcb_screen_next(&screens);
    Prober prober(connection, screens.data->root);
    printf("ready\n");
    fflush(stdout);

    std::string pending;
    double nextPing = NowMs();
    bool running = true;
    while (running) {
        const double now = NowMs();
        if (now >= nextPing) {
            prober.Ping();
            // Every interval from the first, however late this turn came.
            while (nextPing <= now)
                nextPing += intervalMs;
        }
        pollfd fds[2] = {{STDIN_FILENO, POLLIN, 0}, {xcb_get_file_descriptor(connection), POLLIN, 0}};
        const int waitMs = std::max(0, int(nextPing - NowMs()) + 1);
        if (poll(fds, 2, waitMs) < 0 && errno != EINTR)
            break;
        if (fds[1].revents & (POLLIN | POLLHUP | POLLERR))
            running = prober.ReadEvents();
        if (fds[0].revents & (POLLIN | POLLHUP | POLLERR)) {
            char buffer[256];
            const ssize_t got = read(STDIN_FILENO, buffer, sizeof buffer);
            if (got <= 0)
                break;
            pending.append(buffer, size_t(got));
            for (size_t end; running && (end = pending.find('\n')) != std::string::npos; pending.erase(0, end + 1))
                running = ReadCommand(pending.substr(0, end), prober);
        }
    }
    prober.ReadEvents();
    prober.PrintWaiting();
    xcb_disconnect(connection);
    return 0;
}
