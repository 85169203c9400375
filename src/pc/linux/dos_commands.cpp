// The DOS commands of the command processor on Linux, without a shell: "set"
// lists this process's environment through the console, private values masked;
// "cls" clears the console; "chkdsk" reports the file system of the current
// folder (statvfs) and the memory (/proc/meminfo, else sysinfo).
#include "pc/common/console.h"
#include "pc/pc.h"

#include <cstdio>
#include <cstring>
#include <string>

#include <sys/statvfs.h>
#include <sys/sysinfo.h>
#include <unistd.h>

extern char** environ;

namespace {

void read_disk(chkdsk_figures* f) {
    struct statvfs disk = {};
    if (statvfs(".", &disk) != 0) return;
    f->disk_known = 1;
    f->unit_bytes = disk.f_frsize ? disk.f_frsize : disk.f_bsize;
    f->total_units = disk.f_blocks;
    f->free_units = disk.f_bavail;
}

// MemAvailable is what programs can still get (free memory plus the caches
// the kernel gives back); sysinfo's free memory leaves the caches out.
void read_memory(chkdsk_figures* f) {
    unsigned long long total_kb = 0, available_kb = 0;
    int found = 0;
    if (FILE* meminfo = std::fopen("/proc/meminfo", "r")) {
        char line[128];
        while (std::fgets(line, sizeof line, meminfo)) {
            if (std::sscanf(line, "MemTotal: %llu kB", &total_kb) == 1) found |= 1;
            if (std::sscanf(line, "MemAvailable: %llu kB", &available_kb) == 1) found |= 2;
        }
        std::fclose(meminfo);
    }
    if (found == 3) {
        f->memory_known = 1;
        f->memory_bytes = total_kb * 1024;
        f->memory_free = available_kb * 1024;
        return;
    }
    struct sysinfo info = {};
    if (sysinfo(&info) != 0) return;
    f->memory_known = 1;
    f->memory_bytes = static_cast<uint64_t>(info.totalram) * info.mem_unit;
    f->memory_free = static_cast<uint64_t>(info.freeram + info.bufferram) * info.mem_unit;
}

void check_disk() {
    std::string folder(4096, '\0');
    chkdsk_figures figures = {};
    figures.folder = getcwd(folder.data(), folder.size()) ? folder.c_str() : ".";
    read_disk(&figures);
    read_memory(&figures);
    console_chkdsk(&figures);
}

} // namespace

int16_t dos_system(const char* command) {
    if (console_command_is(command, "set") == 0) {
        console_list_environment(environ);
    } else if (console_command_is(command, "cls") == 0) {
        console_clear();
    } else if (console_command_is(command, "chkdsk") == 0) {
        check_disk();
    } else {
        return -1;
    }
    return 0;
}
