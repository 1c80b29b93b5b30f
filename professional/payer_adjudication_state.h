// Tables of the other-payer loops (2320/2330) and of the line adjudication and form
// identification loops (2430/2440), kept apart from the claim-level tables that the
// subscriber loop and the service lines read.
#pragma once

#include "emc/bounded_text.h"
#include "professional/line_adjudication_table.h"
#include "professional/payer_amount_table.h"
#include "professional/secondary_id_table.h"

namespace professional {

// The form of a line's certificate as the LQ writer found it; the FRM writer reads it.
struct CurrentForm {
    emc::BoundedText<7> text;        // as read (GU0 field 73, or the oxygen form's name)
    emc::BoundedText<6> normalized;  // letters and digits among its first six characters
    int index = -1;                  // position in the form table, -1 for no known form
};

struct PayerAdjudicationState {
    SecondaryIdTable other_payer_ids;  // the DAM identifiers of the other payer being written
    PayerAmountTable moa_amounts;      // that payer's amounts without the explicit-zero marker
    LineAdjudicationTable line_adjudications;
    LineAdjustmentTable line_adjustments;
    CurrentForm form;
};

}  // namespace professional
