// Makes every fdatasync take SLOW_SYNC_MS longer, as on a busy or distant disk, and adds up in the file
// SLOW_SYNC_REPORT how long the main thread spent in them. Loaded with LD_PRELOAD.
#define _GNU_SOURCE
#include <dlfcn.h>
#include <stdio.h>
#include <stdlib.h>
#include <time.h>
#include <unistd.h>

static double main_thread_seconds;

static double now(void) {
  struct timespec time;
  clock_gettime(CLOCK_MONOTONIC, &time);
  return time.tv_sec + time.tv_nsec / 1e9;
}

int fdatasync(int descriptor) {
  static int (*real)(int);
  if (!real) real = (int (*)(int))dlsym(RTLD_NEXT, "fdatasync");
  const double began = now();
  const int result = real(descriptor);
  const char* delay = getenv("SLOW_SYNC_MS");
  if (delay) usleep(atoi(delay) * 1000);
  const char* report = getenv("SLOW_SYNC_REPORT");
  if (report && gettid() == getpid()) {
    main_thread_seconds += now() - began;
    FILE* file = fopen(report, "w");
    if (file) {
      fprintf(file, "%f\n", main_thread_seconds);
      fclose(file);
    }
  }
  return result;
}
