/*
 * Answers queries for a control's accessible state with the system's own state plus the
 * unavailable bit. GetPropValue() turns the identity into a window and passes it to
 * unavailable_state_of(), which reads the state from a standard object made for that one call. The
 * server counts its references and deletes itself at the last Release().
 */
#include "win32/unavailable_state.h"

#include "win32/library_function.h"

#include <initguid.h> // before oleacc.h: its identifiers are defined here
#include <oleacc.h>

namespace win32 {

namespace {

class UnavailableState final : public IAccPropServer {
public:
    explicit UnavailableState(IAccPropServices& services) : m_services{services} {}

    HRESULT WINAPI QueryInterface(REFIID interface_id, void** object) override {
        if (interface_id == IID_IUnknown || interface_id == IID_IAccPropServer) {
            *object = static_cast<IAccPropServer*>(this);
            AddRef();
            return S_OK;
        }
        *object = nullptr;
        return E_NOINTERFACE;
    }
    ULONG WINAPI AddRef() override { return ++m_references; }
    ULONG WINAPI Release() override {
        // Kept in a local, since the member is gone after the delete.
        const ULONG left = --m_references;
        if (left == 0)
            delete this;
        return left;
    }

    HRESULT WINAPI GetPropValue(const BYTE* identity, DWORD identity_length, MSAAPROPID property,
                                VARIANT* value, WINBOOL* has_value) override {
        *has_value = FALSE;
        value->vt = VT_EMPTY;
        HWND control = nullptr;
        DWORD object = 0;
        DWORD child = 0;
        // A nested call, another property or an unreadable identity is no error: S_OK with
        // has_value FALSE says that there is no value here.
        if (m_asking || property != PROPID_ACC_STATE ||
            FAILED(
                m_services.DecomposeHwndIdentityString(identity, identity_length, &control, &object, &child)))
            return S_OK;
        // The standard object asks the annotations again as it computes the
        // state: it is told of none meanwhile.
        m_asking = true;
        if (const std::optional<LONG> state = unavailable_state_of(control)) {
            value->vt = VT_I4;
            value->lVal = *state;
            *has_value = TRUE;
        }
        m_asking = false;
        return S_OK;
    }

private:
    // Not reference-counted here, so the services must outlive this object.
    IAccPropServices& m_services;
    // Starts at one, the reference that make_unavailable_state() hands its caller.
    ULONG m_references{1};
    bool m_asking{false};
};

} // namespace

// The function is looked up once, and a failed lookup is kept too: each later call then returns
// nothing.
std::optional<LONG> unavailable_state_of(HWND control) {
    // The accessibility library, loaded as a screen reader first asks
    // rather than with the program.
    static const auto create_standard = library_function<decltype(&CreateStdAccessibleObject)>(
        load_system_library(L"oleacc.dll"), "CreateStdAccessibleObject");
    IAccessible* standard = nullptr;
    if (create_standard == nullptr ||
        FAILED(create_standard(control, OBJID_CLIENT, IID_IAccessible, reinterpret_cast<void**>(&standard))))
        return std::nullopt;
    VARIANT self{};
    self.vt = VT_I4;
    self.lVal = CHILDID_SELF;
    VARIANT state{};
    std::optional<LONG> answer;
    // Adds the bit and keeps the others: focused, 0x4, becomes 0x5.
    if (SUCCEEDED(standard->get_accState(self, &state)) && state.vt == VT_I4)
        answer = state.lVal | STATE_SYSTEM_UNAVAILABLE;
    standard->Release();
    return answer;
}

IAccPropServer* make_unavailable_state(IAccPropServices& services) {
    return new UnavailableState{services};
}

} // namespace win32
