#pragma once
#include <string>

// A shared library opened while the program runs rather than by the
// program's loader, for libraries that would hold up every start, and the
// calls found in it.
class RuntimeLibrary {
  public:
    // Opens the library of that soname; `what` names it in the log.
    RuntimeLibrary(std::string soname, std::string what);

    // Sets `call` to the library's function of that name (null when the
    // library or the function is missing).
    template <class Call> void Find(Call& call, const char* name) {
        call = reinterpret_cast<Call>(Symbol(name));
    }
    // Whether the library opened and every call asked for was found; when
    // not, one line in the log says why.
    bool Complete() const;

  private:
    void* Symbol(const char* name);

    std::string soname, what;
    void* handle;
    std::string failure; // the loader's first complaint
};
