// companion/mesh/import_child.cpp - the mesh file is read by the mesher's library in a child
// process with a time and memory limit while it is scanned here; the mesh comes back in a memory
// file, and the child's end of a pipe closing says it is there. A crash, an abort, a timeout or
// an exhausted allocator of the library ends the child, not femtool.
#include <signal.h>        // sigaction, kill, SIG_DFL
#include <new>  // std::bad_alloc
#include <sys/resource.h>  // setrlimit
#include <sys/wait.h>      // waitpid
#include <sys/mman.h>      // memfd_create, mmap, munmap
#include <sys/stat.h>      // fstat
#include <unistd.h>        // fork, pipe, read, write, alarm, _exit

#include <cerrno>      // errno, EINTR
#include <cfloat>      // FLT_MAX
#include <cmath>       // std::isfinite, std::fabs
#include <cstdio>      // std::snprintf
#include <cstring>     // strsignal
#include <filesystem>  // std::filesystem::is_regular_file
#include <string>      // std::string, std::to_string

#include "companion/mesh/gmsh_import.h"
#include "companion/mesh/mesh_scan.h"
#include "companion/mesh/mesh_wire.h"

#if defined(__has_feature)
#if __has_feature(address_sanitizer)
#define FEMTOOL_MESH_ASAN 1
#endif
#endif
#if defined(__SANITIZE_ADDRESS__)
#define FEMTOOL_MESH_ASAN 1
#endif
#ifdef FEMTOOL_MESH_ASAN
#include <sanitizer/common_interface_defs.h>  // __sanitizer_set_death_callback
#include <atomic>                             // std::atomic
// The allocator's interface of the sanitizer runtime (not every compiler ships its header).
extern "C" int __sanitizer_install_malloc_and_free_hooks(void (*)(const volatile void*, std::size_t),
                                                         void (*)(const volatile void*));
extern "C" std::size_t __sanitizer_get_allocated_size(const volatile void* p);
#endif

namespace femtool::mesh {
namespace {

constexpr int kOutOfMemory = 4;                  // the child's status when it needed more

#ifdef FEMTOOL_MESH_ASAN
// The sanitizer's shadow memory rules out an address-space limit: its allocator's hooks count
// the bytes the child holds instead.
std::atomic<std::size_t> held{0};
std::size_t allowed = 0;

void onMalloc(const volatile void*, std::size_t size) {
  if (held.fetch_add(size) + size > allowed) _exit(kOutOfMemory);
}

void onFree(const volatile void* p) {
  if (p != nullptr) held.fetch_sub(__sanitizer_get_allocated_size(p));
}

void limitMemory(std::size_t bytes) {
  allowed = bytes;
  __sanitizer_set_death_callback(nullptr);  // a fuzzer's callback is the parent's business
  __sanitizer_install_malloc_and_free_hooks(onMalloc, onFree);
}
#else
// mappedBytes - the address space the process maps now (the first field of /proc/self/statm, in
// pages): the libraries and thread buffers already there do not count against the read.
std::size_t mappedBytes() {
  unsigned long pages = 0;
  if (FILE* f = std::fopen("/proc/self/statm", "r")) {
    if (std::fscanf(f, "%lu", &pages) != 1) pages = 0;
    std::fclose(f);
  }
  return static_cast<std::size_t>(pages) * static_cast<std::size_t>(sysconf(_SC_PAGESIZE));
}

void limitMemory(std::size_t bytes) {
  const rlim_t cap = static_cast<rlim_t>(mappedBytes() + bytes);
  const struct rlimit memory = {cap, cap};
  setrlimit(RLIMIT_AS, &memory);
}
#endif

// A reading child started: the end of the pipe that closes when its answer is complete (or it
// ended), and the memory file the answer is written to.
struct Reading {
  pid_t pid = -1;
  int fd = -1;
  int memory = -1;
};

// The child: default signal actions (none of the parent's handlers), its limits, the read, the
// result into the memory file. The pipe is closed as soon as it is written: ending the process
// (unmapping the library's model) took another 10 ms of a 160,000-cell mesh.
[[noreturn]] void child(const std::string& path, int bodyDim, const Reading& reading, const ImportLimits& limits) {
  for (int sig : {SIGSEGV, SIGBUS, SIGABRT, SIGFPE, SIGILL, SIGALRM, SIGTERM, SIGPIPE}) {
    struct sigaction action = {};
    action.sa_handler = SIG_DFL;
    sigaction(sig, &action, nullptr);
  }
  limitMemory(limits.bytes);
  alarm(limits.seconds);
  ImportResult result;
  try {
    result.ok = readWithLibrary(path, bodyDim, limits.bytes, result.mesh, result.errors);
  } catch (const std::bad_alloc&) {  // the library's start, outside its read, may need it too
    result.ok = false;
    result.errors.push_back(path + ": not a readable mesh: the mesher's library needed more than " +
                            memoryText(limits.bytes) + " of memory for it");
  } catch (...) {
    result.ok = false;
    result.errors.push_back(path + ": not a readable mesh: the mesher's library failed on it");
  }
  if (!writeImport(reading.memory, result)) _exit(3);
  ::close(reading.fd);
  _exit(0);
}

// What became of a child that sent no complete answer.
std::string childEnd(int status, const ImportLimits& limits) {
  if (WIFSIGNALED(status)) {
    const int sig = WTERMSIG(status);
    if (sig == SIGALRM) return "the mesher's library gave no answer within " + std::to_string(limits.seconds) + " s";
    return "the mesher's library stopped on it (signal " + std::to_string(sig) + ", " + strsignal(sig) + ")";
  }
  if (WEXITSTATUS(status) == kOutOfMemory)
    return "the mesher's library needed more than " + memoryText(limits.bytes) + " of memory for it";
  return "the mesher's library stopped on it (status " + std::to_string(WEXITSTATUS(status)) + ")";
}

bool startChild(const std::string& path, int bodyDim, const ImportLimits& limits, Reading& reading,
                std::vector<std::string>& errors) {
  // A memory file, not the pipe, carries the mesh: the 12 MB of a 160,000-cell mesh took 27 ms
  // through a pipe (two copies, a wake-up each 64 kB), and 7 ms into the file, which the parent
  // maps rather than copies.
  int fds[2];
  const int memory = ::memfd_create("femtool-mesh", MFD_CLOEXEC);
  if (memory < 0 || ::pipe(fds) != 0) {
    if (memory >= 0) ::close(memory);
    errors.push_back(path + ": no pipe for the mesh reader");
    return false;
  }
  const pid_t pid = ::fork();
  if (pid < 0) {
    ::close(fds[0]);
    ::close(fds[1]);
    ::close(memory);
    errors.push_back(path + ": no process for the mesh reader");
    return false;
  }
  if (pid == 0) {
    ::close(fds[0]);
    child(path, bodyDim, Reading{-1, fds[1], memory}, limits);
  }
  ::close(fds[1]);
  reading = Reading{pid, fds[0], memory};
  return true;
}

int waitChild(pid_t pid) {
  int status = 0;
  while (::waitpid(pid, &status, 0) < 0 && errno == EINTR) {
  }
  return status;
}

// stopChild - a child whose answer is no longer wanted (the scan found a fault) ended.
void stopChild(const Reading& reading) {
  ::kill(reading.pid, SIGKILL);
  ::close(reading.fd);
  ::close(reading.memory);
  waitChild(reading.pid);
}

// decodeMemory - the answer in the memory file decoded (the file closed); false when it is cut
// short or malformed.
bool decodeMemory(int memory, ImportResult& result) {
  struct stat file = {};
  bool decoded = false;
  if (::fstat(memory, &file) == 0 && file.st_size > 0) {
    const std::size_t size = static_cast<std::size_t>(file.st_size);
    void* at = ::mmap(nullptr, size, PROT_READ, MAP_PRIVATE | MAP_POPULATE, memory, 0);
    if (at != MAP_FAILED) {
      decoded = decodeImport(std::string_view(static_cast<const char*>(at), size), result);
      ::munmap(at, size);
    }
  }
  ::close(memory);
  return decoded;
}

bool collectChild(const std::string& path, const ImportLimits& limits, const Reading& reading,
                  ImportResult& result, std::vector<std::string>& errors) {
  char byte = 0;
  while (::read(reading.fd, &byte, 1) < 0 && errno == EINTR) {  // till the child closes its end
  }
  ::close(reading.fd);
  const bool decoded = decodeMemory(reading.memory, result);  // while the child ends
  const int status = waitChild(reading.pid);
  const bool ended = WIFEXITED(status) && WEXITSTATUS(status) == 0;
  if (ended && decoded) return true;
  errors.push_back(path + ": not a readable mesh: " +
                   (ended ? std::string("the mesher's library gave an incomplete mesh") : childEnd(status, limits)));
  return false;
}

// Every coordinate of the file a real the programs hold; the first that is not is named with
// its node.
bool finiteNodes(const std::string& path, const ImportedMesh& mesh, std::vector<std::string>& errors) {
  for (const auto& [tag, n] : mesh.nodes) {
    const double xyz[3] = {n.x, n.y, n.z};
    for (int k = 0; k < 3; ++k) {
      if (std::isfinite(xyz[k]) && std::fabs(xyz[k]) <= FLT_MAX) continue;
      char value[32];
      std::snprintf(value, sizeof value, "%g", xyz[k]);
      errors.push_back(path + ": node " + std::to_string(tag) + " has " + "xyz"[k] + " = " + value +
                       "; a coordinate must be a finite number of at most 3.4e38 in size");
      return false;
    }
  }
  return true;
}

}  // namespace

bool importMesh(const std::string& path, int bodyDim, ImportedMesh& mesh,
                std::vector<std::string>& errors, const ImportLimits& limits) {
  if (!std::filesystem::is_regular_file(path)) {
    errors.push_back(path + ": no such mesh file");
    return false;
  }
  // The library reads in its child while the file is scanned here; a fault the scan finds ends
  // the child, so its messages are the scan's alone.
  Reading reading;
  if (!startChild(path, bodyDim, limits, reading, errors)) return false;
  if (!scanMesh(path, errors)) {
    stopChild(reading);
    return false;
  }
  ImportResult result;
  if (!collectChild(path, limits, reading, result, errors)) return false;
  errors.insert(errors.end(), result.errors.begin(), result.errors.end());
  mesh = std::move(result.mesh);
  return result.ok && finiteNodes(path, mesh, errors);
}

}  // namespace femtool::mesh
