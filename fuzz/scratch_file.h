// fuzz/scratch_file.h - a scratch folder of the fuzz process, made once, and files written in it.
// In-process targets hand the record layer a real file, as a run of a program would see it.
#pragma once
#include <cstdlib>      // mkdtemp, getenv
#include <fcntl.h>      // open
#include <string>       // std::string
#include <string_view>  // std::string_view
#include <unistd.h>     // write, close

namespace fuzz {

// scratchFolder - the folder, made at the first call below $TMPDIR (or /tmp).
inline const std::string& scratchFolder() {
  static const std::string folder = [] {
    const char* tmp = std::getenv("TMPDIR");
    std::string pattern = std::string(tmp != nullptr ? tmp : "/tmp") + "/fesuite-fuzz-XXXXXX";
    return std::string(mkdtemp(pattern.data()));
  }();
  return folder;
}

// writeScratch - puts bytes into the named file of the scratch folder; returns its path.
inline std::string writeScratch(const char* name, std::string_view bytes) {
  const std::string path = scratchFolder() + "/" + name;
  const int fd = ::open(path.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0600);
  if (fd >= 0) {
    size_t done = 0;
    while (done < bytes.size()) {
      const ssize_t n = ::write(fd, bytes.data() + done, bytes.size() - done);
      if (n <= 0) break;
      done += static_cast<size_t>(n);
    }
    ::close(fd);
  }
  return path;
}

// nullDescriptor - a descriptor open on /dev/null for a run's console output and errors.
inline int nullDescriptor() {
  static const int fd = ::open("/dev/null", O_RDWR);
  return fd;
}

}  // namespace fuzz
