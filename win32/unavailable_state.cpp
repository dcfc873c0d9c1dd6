#include "win32/unavailable_state.h"

namespace win32 {

std::optional<LONG> unavailable_state_of(HWND control) {
    IAccessible* standard = nullptr;
    if (FAILED(CreateStdAccessibleObject(control, OBJID_CLIENT, IID_IAccessible,
                                         reinterpret_cast<void**>(&standard))))
        return std::nullopt;
    VARIANT self{};
    self.vt = VT_I4;
    self.lVal = CHILDID_SELF;
    VARIANT state{};
    std::optional<LONG> answer;
    if (SUCCEEDED(standard->get_accState(self, &state)) && state.vt == VT_I4)
        answer = state.lVal | STATE_SYSTEM_UNAVAILABLE;
    standard->Release();
    return answer;
}

HRESULT WINAPI UnavailableState::QueryInterface(REFIID interface_id, void** object) {
    if (interface_id == IID_IUnknown || interface_id == IID_IAccPropServer) {
        *object = static_cast<IAccPropServer*>(this);
        AddRef();
        return S_OK;
    }
    *object = nullptr;
    return E_NOINTERFACE;
}

ULONG WINAPI UnavailableState::Release() {
    const ULONG left = --m_references;
    if (left == 0)
        delete this;
    return left;
}

HRESULT WINAPI UnavailableState::GetPropValue(const BYTE* identity, DWORD identity_length,
                                              MSAAPROPID property, VARIANT* value, WINBOOL* has_value) {
    *has_value = FALSE;
    value->vt = VT_EMPTY;
    HWND control = nullptr;
    DWORD object = 0;
    DWORD child = 0;
    if (m_asking || property != PROPID_ACC_STATE ||
        FAILED(m_services.DecomposeHwndIdentityString(identity, identity_length, &control, &object, &child)))
        return S_OK;
    m_asking = true;
    if (const std::optional<LONG> state = unavailable_state_of(control)) {
        value->vt = VT_I4;
        value->lVal = *state;
        *has_value = TRUE;
    }
    m_asking = false;
    return S_OK;
}

} // namespace win32
