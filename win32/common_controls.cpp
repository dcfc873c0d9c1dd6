#include "win32/common_controls.h"

#include <string>

namespace win32 {

namespace {

// Made once from the program's second manifest, which no import is loaded
// by; none where the program carries none (the window's tests), which then
// take the system's plain controls.
HANDLE look_context() {
    static const HANDLE context = [] {
        std::wstring program(MAX_PATH, L'\0');
        program.resize(GetModuleFileNameW(nullptr, program.data(), static_cast<DWORD>(program.size())));
        ACTCTXW wanted{};
        wanted.cbSize = sizeof(wanted);
        wanted.dwFlags = ACTCTX_FLAG_HMODULE_VALID | ACTCTX_FLAG_RESOURCE_NAME_VALID;
        wanted.lpSource = program.c_str();
        wanted.hModule = GetModuleHandleW(nullptr);
        wanted.lpResourceName = ISOLATIONAWARE_NOSTATICIMPORT_MANIFEST_RESOURCE_ID;
        return CreateActCtxW(&wanted);
    }();
    return context;
}

} // namespace

CommonControlsLook::CommonControlsLook() {
    const HANDLE context = look_context();
    m_active = context != INVALID_HANDLE_VALUE && ActivateActCtx(context, &m_cookie);
}

CommonControlsLook::~CommonControlsLook() {
    if (m_active)
        DeactivateActCtx(0, m_cookie);
}

} // namespace win32
