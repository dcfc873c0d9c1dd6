/*
 * Keeps a record of why cells cannot be played and, once started, copies it to the system's
 * annotation service. Both kinds of annotation can be asked for before start(), which replays
 * them; afterwards they go through at once. A null m_services marks the time before the start, or
 * a failed one, and the annotate methods then do nothing.
 */
#include "win32/annotations.h"

#include "win32/library_function.h"
#include "win32/unavailable_state.h"

#include <oleacc.h>

namespace win32 {

namespace {

// UI Automation's LiveSetting property and its "polite" value, which mingw-w64's
// headers do not declare.
const GUID kLiveSettingProperty{0xc12bcd8e, 0x2a8e, 0x4950, {0x8a, 0xe7, 0x36, 0x25, 0x11, 0x1d, 0x58, 0xeb}};
constexpr LONG kPolite = 1;

// description_of returns a reference, so the empty answer needs an object that outlasts the call.
const std::wstring kNoDescription;

// COM's library, loaded as the annotations start rather than with the
// program.
HMODULE com_library() {
    static const HMODULE library = load_system_library(L"ole32.dll");
    return library;
}

} // namespace

void Annotations::start() {
    const auto initialize = library_function<decltype(&CoInitializeEx)>(com_library(), "CoInitializeEx");
    const auto create = library_function<decltype(&CoCreateInstance)>(com_library(), "CoCreateInstance");
    if (initialize == nullptr || create == nullptr)
        return;
    // A successful initialisation, even of a thread already initialised, must be matched by one
    // CoUninitialize; m_com remembers that. After a failure the service is still asked for.
    m_com = SUCCEEDED(initialize(nullptr, COINIT_APARTMENTTHREADED));
    void* services = nullptr;
    if (SUCCEEDED(
            create(CLSID_AccPropServices, nullptr, CLSCTX_INPROC_SERVER, IID_IAccPropServices, &services)))
        m_services = static_cast<IAccPropServices*>(services);
    if (m_services == nullptr)
        return;
    // Made before the replay below, because annotate_cell hands it to the service.
    m_unavailable = make_unavailable_state(*m_services);
    for (const auto& [cell, why_not_playable] : m_descriptions)
        if (!why_not_playable.empty())
            annotate_cell(cell, why_not_playable);
    annotate_live_region();
}

// The COM objects are released first, since they must not be used once COM is shut down.
Annotations::~Annotations() {
    if (m_unavailable != nullptr)
        m_unavailable->Release();
    if (m_services != nullptr)
        m_services->Release();
    if (m_com)
        library_function<decltype(&CoUninitialize)>(com_library(), "CoUninitialize")();
}

void Annotations::describe_cell(HWND cell, const std::wstring& why_not_playable) {
    std::wstring& described = m_descriptions[cell];
    if (described == why_not_playable)
        return;
    // An empty description means playable, and so does a cell seen for the first time.
    const bool was_playable = described.empty();
    described = why_not_playable;
    // Annotated before the events are sent, so a reader that asks on hearing them finds the new
    // answer.
    annotate_cell(cell, why_not_playable);
    // True only when playability flips: going from one reason to another compares false with false
    // and reports just the description.
    if (was_playable != why_not_playable.empty())
        NotifyWinEvent(EVENT_OBJECT_STATECHANGE, cell, OBJID_CLIENT, CHILDID_SELF);
    NotifyWinEvent(EVENT_OBJECT_DESCRIPTIONCHANGE, cell, OBJID_CLIENT, CHILDID_SELF);
}

void Annotations::annotate_cell(HWND cell, const std::wstring& why_not_playable) {
    if (m_services == nullptr)
        return;
    if (!why_not_playable.empty()) {
        const MSAAPROPID state = PROPID_ACC_STATE;
        m_services->SetHwndPropServer(cell, static_cast<DWORD>(OBJID_CLIENT), CHILDID_SELF, &state, 1,
                                      m_unavailable, ANNO_THIS);
        m_services->SetHwndPropStr(cell, static_cast<DWORD>(OBJID_CLIENT), CHILDID_SELF,
                                   PROPID_ACC_DESCRIPTION, why_not_playable.c_str());
    } else {
        // Both properties go together, leaving the control's own state and description to be read
        // again.
        MSAAPROPID annotated[] = {PROPID_ACC_STATE, PROPID_ACC_DESCRIPTION};
        m_services->ClearHwndProps(cell, static_cast<DWORD>(OBJID_CLIENT), CHILDID_SELF, annotated, 2);
    }
}

const std::wstring& Annotations::description_of(HWND cell) const {
    const auto found = m_descriptions.find(cell);
    return found == m_descriptions.end() ? kNoDescription : found->second;
}

void Annotations::make_live_region(HWND control) {
    m_live_region = control;
    annotate_live_region();
}

void Annotations::annotate_live_region() {
    if (m_services == nullptr || m_live_region == nullptr)
        return;
    VARIANT polite{};
    polite.vt = VT_I4;
    polite.lVal = kPolite;
    m_services->SetHwndProp(m_live_region, static_cast<DWORD>(OBJID_CLIENT), CHILDID_SELF,
                            kLiveSettingProperty, polite);
}

} // namespace win32
