// Numbering and writing the HL levels.
#include "segments/hierarchy_segment.h"

namespace segments {

// Gives one level the next HL number and writes its segment. The latest number of each level stays
// in x12.hl, where a child level looks up its parent, so a parent must be written before its
// children. With the counter at 0, a billing provider gets 1, its subscriber 2 and that
// subscriber's patient 3; a further subscriber gets 4 and again names 1 as parent.
void HL(x12out::Output& x12, HierarchyLevel level, bool has_children) {
    x12out::HierarchyNumbers& hl = x12.hl;
    int number = ++x12.hl_counter;
    int parent = 0;
    std::string_view code;
    switch (level) {
    case HierarchyLevel::kBillingProvider:
        hl = {number, 0, 0};
        code = "20";
        break;
    case HierarchyLevel::kSubscriber:
        hl.subscriber = number;
        hl.patient = 0;
        parent = hl.billing_provider;
        code = "22";
        break;
    case HierarchyLevel::kPatient:
        hl.patient = number;
        parent = hl.subscriber;
        code = "23";
        break;
    }
    x12out::SegmentBuffer& seg = x12.segment;
    seg.begin("HL");
    seg.elementf("%d", number);
    if (level == HierarchyLevel::kBillingProvider) {
        seg.empty_element();
    } else {
        seg.elementf("%d", parent);
    }
    seg.element(code);
    seg.element(has_children ? "1" : "0");
    x12.emit(1, 0);
}

}  // namespace segments
