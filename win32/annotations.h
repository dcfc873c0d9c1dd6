#pragma once

#include <map>
#include <string>
#include <windows.h>

struct IAccPropServer;
struct IAccPropServices;

namespace win32 {

// What a screen reader reads of a control beyond its name and role, which
// Windows' own accessibility answers for the standard controls: a cell that
// cannot be played is unavailable, with a word why, its other states kept; the announcer is a live
// region. Where the system offers no annotations (wine keeps none) only the
// window's own record of the descriptions is kept.
class Annotations {
public:
    Annotations() = default;
    ~Annotations();
    Annotations(const Annotations&) = delete;
    Annotations& operator=(const Annotations&) = delete;

    // The annotations reach the system from here on, those made so far at
    // once. Until then only the window's own record is kept: a window that
    // does not show yet is read by no one, and COM and the annotation
    // service need not start before it does.
    void start();

    // Why the cell cannot be played, or nothing while it can. A screen reader
    // is told only of what changed: sent more than it can read at once, it
    // throws notifications away.
    void describe_cell(HWND cell, const std::wstring& why_not_playable);
    const std::wstring& description_of(HWND cell) const;

    // The control's text is read out as it changes, after what is being read.
    void make_live_region(HWND control);

private:
    // What the annotation service keeps of a cell.
    void annotate_cell(HWND cell, const std::wstring& why_not_playable);
    void annotate_live_region();

    bool m_com{false};
    HWND m_live_region{nullptr};
    IAccPropServices* m_services{nullptr};
    IAccPropServer* m_unavailable{nullptr}; // the state of every cell that cannot be played
    std::map<HWND, std::wstring> m_descriptions;
};

} // namespace win32
