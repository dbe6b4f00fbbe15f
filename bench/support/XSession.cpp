/*
 * Gives the benchmarks a private X display and watches programs on it from outside. Starting a
 * session brings up Xvfb, learns the display number through a pipe and launches a window manager;
 * further programs are then launched on that display, driven with xdotool and seen through the
 * server's frame buffer file. The session owns the processes it started and the frame buffer
 * folder, and takes them down when destroyed. Processor time, memory and exit status are read by
 * process id, independently of a session.
 */
#include "support/XSession.h"

#include <array>
#include <cerrno>
#include <chrono>
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <fcntl.h>
#include <filesystem>
#include <fstream>
#include <spawn.h>
#include <sstream>
#include <sys/wait.h>
#include <thread>
#include <unistd.h>
#include <utility>

extern char** environ;

namespace bench {

namespace {

// In order of preference: the first one found on PATH is used.
constexpr const char* kWindowManagers[] = {"openbox", "matchbox-window-manager", "xfwm4"};

bool onPath(const std::string& program)
{
    // An unset PATH counts as an empty one, in which nothing is found.
    const char* path = std::getenv("PATH");
    std::stringstream folders(path ? path : "");
    for (std::string folder; std::getline(folders, folder, ':');)
        if (!folder.empty() && ::access((folder + "/" + program).c_str(), X_OK) == 0) return true;
    return false;
}

std::string windowManager()
{
    for (const char* manager : kWindowManagers)
        if (onPath(manager)) return manager;
    // An empty name means that no window manager is installed.
    return {};
}

pid_t spawn(const std::vector<std::string>& arguments, const std::vector<std::string>& environment)
{
    // The benchmarks run with SDL's dummy drivers (scripts/bench); the game's window
    // must not inherit them, or it would never open.
    const auto leftOut = [](const std::string& entry) {
        // Searching backwards from position 0 can match only at the start, so this tests for a
        // prefix.
        return entry.rfind("SDL_VIDEODRIVER=", 0) == 0 || entry.rfind("SDL_AUDIODRIVER=", 0) == 0;
    };
    std::vector<std::string> variables;
    for (char** entry = environ; *entry; ++entry)
        if (!leftOut(*entry)) variables.emplace_back(*entry);
    variables.insert(variables.end(), environment.begin(), environment.end());
    std::vector<char*> envp;
    for (std::string& variable : variables)
        envp.push_back(variable.data());
    envp.push_back(nullptr);
    // The argument array needs writable characters, so it points into this copy, which must stay
    // unchanged until the spawn call returns.
    std::vector<std::string> copy = arguments;
    std::vector<char*> argv;
    for (std::string& argument : copy)
        argv.push_back(argument.data());
    argv.push_back(nullptr);

    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_addopen(&actions, STDOUT_FILENO, "/dev/null", O_WRONLY, 0);
    posix_spawn_file_actions_addopen(&actions, STDERR_FILENO, "/dev/null", O_WRONLY, 0);
    pid_t pid = -1;
    // The program is looked up on PATH. A failure comes back as an error number, not through
    // errno, and is turned into -1.
    const int failed = posix_spawnp(&pid, argv[0], &actions, nullptr, argv.data(), envp.data());
    posix_spawn_file_actions_destroy(&actions);
    return failed ? -1 : pid;
}

void end(pid_t pid)
{
    // Signal 0 sends nothing and only asks whether the process exists. One that has exited but was
    // not waited for still counts, so it goes on and is reaped below.
    if (pid <= 0 || ::kill(pid, 0) != 0) return;
    ::kill(pid, SIGTERM);
    // A result of -1 can mean a time-out or a child that was already reaped; the second test tells
    // them apart, so only a process still there after three seconds is killed outright.
    if (waitForExit(pid, 3.0) == -1 && ::kill(pid, 0) == 0) {
        ::kill(pid, SIGKILL);
        ::waitpid(pid, nullptr, 0);
    }
}

uint32_t bigEndian(const unsigned char* bytes)
{
    // Each byte is widened before its shift; as a plain int, a first byte of 128 or more would
    // overflow when moved up by 24.
    return (uint32_t{bytes[0]} << 24) | (uint32_t{bytes[1]} << 16) | (uint32_t{bytes[2]} << 8) | bytes[3];
}

int shiftOf(uint32_t mask)
{
    int shift = 0;
    // Counts the zero bits below the mask: 0x00FF0000 gives 16. Testing the mask itself keeps a
    // zero mask from looping for ever.
    while (mask && !(mask & 1u)) {
        mask >>= 1;
        ++shift;
    }
    return shift;
}

// Xvfb keeps its screen as an XWD file: a header of big-endian words, the window
// name, a colour map, then rows of 32-bit pixels.
std::optional<eng::Image> readXwd(const std::string& path)
{
    std::ifstream in(path, std::ios::binary);
    const std::string data((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    const auto* bytes = reinterpret_cast<const unsigned char*>(data.data());
    // 100 bytes are 25 header words, enough for word 19, the last one read here.
    if (data.size() < 100) return std::nullopt;
    const auto word = [&](int index) { return bigEndian(bytes + index * 4); };
    const uint32_t headerSize = word(0);
    const int width = static_cast<int>(word(4));
    const int height = static_cast<int>(word(5));
    // This word gives the byte order of the pixels alone; the header words are big-endian either
    // way.
    const bool lsbFirst = word(7) == 0;
    const uint32_t bitsPerPixel = word(11);
    const uint32_t bytesPerLine = word(12);
    const uint32_t masks[3] = {word(14), word(15), word(16)};
    const uint32_t colours = word(19);
    // The header size includes the window name, and a colour map entry takes 12 bytes: a 160-byte
    // header with 256 colours puts the first pixel at byte 3232.
    const size_t pixels = headerSize + size_t{colours} * 12;
    if (bitsPerPixel != 32 || width <= 0 || height <= 0 || data.size() < pixels + size_t{bytesPerLine} * height)
        return std::nullopt;
    eng::Image image(width, height);
    for (int y = 0; y < height; ++y) {
        for (int x = 0; x < width; ++x) {
            // Rows are stepped by their stored length, since they may be padded beyond width * 4.
            const unsigned char* p = bytes + pixels + size_t{bytesPerLine} * y + size_t{4} * x;
            const uint32_t value =
                lsbFirst ? (uint32_t{p[3]} << 24 | uint32_t{p[2]} << 16 | uint32_t{p[1]} << 8 | p[0]) : bigEndian(p);
            uint8_t* out = image.pixel(x, y);
            // With masks FF0000, FF00 and FF, the value 0x336699 gives red 33, green 66 and blue
            // 99 in hexadecimal.
            for (int c = 0; c < 3; ++c)
                out[c] = static_cast<uint8_t>((value & masks[c]) >> shiftOf(masks[c]));
            // The screen's alpha is not used, so each pixel is made opaque.
            out[3] = 255;
        }
    }
    return image;
}

} // namespace

std::string missingDisplayTools()
{
    std::string missing;
    if (!onPath("Xvfb")) missing += " Xvfb";
    if (windowManager().empty()) missing += " a window manager (openbox)";
    if (!onPath("xdotool")) missing += " xdotool";
    // Each entry was added with a space before it, and the first space is cut off. An empty text
    // is returned as it is, because substr(1) would throw on it.
    return missing.empty() ? missing : missing.substr(1);
}

std::optional<XSession> XSession::start()
{
    // Each early return below destroys this object, which ends whatever was started so far and
    // removes the folder.
    XSession session;
    std::string pattern = (std::filesystem::temp_directory_path() / "peace-xvfb-XXXXXX").string();
    if (!mkdtemp(pattern.data())) return std::nullopt;
    session.frameBufferDir_ = pattern;
    // Descriptors made by pipe stay open in a spawned program, so the number of the write end
    // means the same to Xvfb.
    int numberPipe[2];
    if (::pipe(numberPipe) != 0) return std::nullopt;
    // Xvfb picks a free display and writes its number to the pipe.
    session.server_ = spawn({"Xvfb", "-displayfd", std::to_string(numberPipe[1]), "-screen", "0", "1280x1024x24",
                             "-fbdir", session.frameBufferDir_, "-nolisten", "tcp"},
                            {});
    ::close(numberPipe[1]);
    // The parent's write end is closed by now, so a server that dies without answering ends the
    // loop with an empty number instead of blocking it.
    std::string number;
    char c = 0;
    while (session.server_ > 0 && ::read(numberPipe[0], &c, 1) == 1 && c != '\n')
        number += c;
    ::close(numberPipe[0]);
    if (number.empty()) return std::nullopt;
    session.display_ = ":" + number;
    // The display name must be set before this, since launching passes it on.
    if (session.launch({windowManager()}) <= 0) return std::nullopt;
    std::this_thread::sleep_for(std::chrono::milliseconds(700));
    return session;
}

XSession::XSession(XSession&& other) noexcept
    : display_(std::move(other.display_)), frameBufferDir_(std::move(other.frameBufferDir_)),
      server_(std::exchange(other.server_, -1)), started_(std::move(other.started_))
{
    // A moved-from string or vector has no promised content, so both are emptied: the old object's
    // destructor must not end processes or delete the folder now owned by the new one.
    other.started_.clear();
    other.frameBufferDir_.clear();
}

XSession::~XSession()
{
    // Newest first, so the window manager goes after the programs it served and the server last of
    // all.
    for (auto pid = started_.rbegin(); pid != started_.rend(); ++pid)
        end(*pid);
    end(server_);
    if (!frameBufferDir_.empty()) {
        std::error_code ignored;
        std::filesystem::remove_all(frameBufferDir_, ignored);
    }
}

pid_t XSession::launch(const std::vector<std::string>& arguments, const std::vector<std::string>& environment)
{
    std::vector<std::string> variables = {"DISPLAY=" + display_};
    variables.insert(variables.end(), environment.begin(), environment.end());
    const pid_t pid = spawn(arguments, variables);
    if (pid > 0) started_.push_back(pid);
    return pid;
}

std::optional<std::string> XSession::xdotool(const std::string& arguments) const
{
    // The text passes through a shell, so it may hold several words and must be quoted as on a
    // command line. A call that hangs is stopped after 20 seconds and then fails the status test
    // below.
    const std::string command = "DISPLAY=" + display_ + " timeout 20 xdotool " + arguments + " 2>/dev/null";
    FILE* pipe = ::popen(command.c_str(), "r");
    if (!pipe) return std::nullopt;
    std::string output;
    std::array<char, 256> buffer{};
    while (std::fgets(buffer.data(), static_cast<int>(buffer.size()), pipe))
        output += buffer.data();
    const int status = ::pclose(pipe);
    if (!WIFEXITED(status) || WEXITSTATUS(status) != 0) return std::nullopt;
    return output;
}

// Xvfb gives this name to the file of screen 0 in its -fbdir folder.
std::optional<eng::Image> XSession::screen() const { return readXwd(frameBufferDir_ + "/Xvfb_screen0"); }

double cpuSeconds(pid_t pid)
{
    std::ifstream stat("/proc/" + std::to_string(pid) + "/stat");
    std::string text;
    if (!std::getline(stat, text)) return -1.0;
    // The fields after the program's name (which may hold spaces) start after ')'.
    std::istringstream fields(text.substr(text.rfind(')') + 2));
    std::string field;
    unsigned long long user = 0, system = 0;
    // Counting starts at 3 because the process id and the name are fields 1 and 2. Fields 14 and
    // 15 are user and system time in clock ticks: 150 and 50 at 100 ticks a second make 2.0
    // seconds.
    for (int i = 3; i <= 15 && fields >> field; ++i) {
        if (i == 14) user = std::stoull(field);
        if (i == 15) system = std::stoull(field);
    }
    return static_cast<double>(user + system) / static_cast<double>(::sysconf(_SC_CLK_TCK));
}

double statusMegabytes(pid_t pid, const char* field)
{
    std::ifstream status("/proc/" + std::to_string(pid) + "/status");
    // `field` should include its colon, because the number is parsed from what follows. "VmRSS:"
    // on a line with 20480 kB gives 20.0; a field that is not found gives 0.
    for (std::string line; std::getline(status, line);)
        if (line.rfind(field, 0) == 0) return std::stod(line.substr(std::strlen(field))) / 1024.0;
    return 0.0;
}

int waitForExit(pid_t pid, double seconds)
{
    const auto giveUp = std::chrono::steady_clock::now() + std::chrono::duration<double>(seconds);
    while (std::chrono::steady_clock::now() < giveUp) {
        int status = 0;
        const pid_t done = ::waitpid(pid, &status, WNOHANG);
        // A process ended by a signal gets 128 plus the signal's number, as in a shell: SIGKILL,
        // 9, gives 137.
        if (done == pid) return WIFEXITED(status) ? WEXITSTATUS(status) : 128 + WTERMSIG(status);
        // ECHILD means there is no such child to wait for, so more polling is useless; after other
        // errors the loop tries again.
        if (done < 0 && errno == ECHILD) return -1;
        std::this_thread::sleep_for(std::chrono::milliseconds(20));
    }
    return -1;
}

} // namespace bench
