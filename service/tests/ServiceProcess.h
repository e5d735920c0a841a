#pragma once
#include "TempFolder.h"

#include <string>
#include <vector>

// The service program running as a process of its own, on a port of the loopback interface
// that the system chose, with its log in a temporary file. Starting waits until /healthz
// answers 200; the process is killed at the end if it still runs.
class ServiceProcess {
  public:
    // Throws std::runtime_error, with the log, when the service does not come up.
    explicit ServiceProcess(const std::string& database,
                            const std::vector<std::string>& extraArgs = {});
    ~ServiceProcess();
    ServiceProcess(const ServiceProcess&) = delete;
    ServiceProcess& operator=(const ServiceProcess&) = delete;

    unsigned short Port() const { return port; }
    void Signal(int signal) const;
    // Waits for the process to end by itself; its exit status, -1 when killed by a signal,
    // -2 when it still ran after `seconds`.
    int WaitForExit(double seconds);
    // SIGKILL, and waits until it is gone.
    void Kill();
    std::string Log() const;

  private:
    TempFolder folder;
    int pid = -1;
    unsigned short port = 0;
};
