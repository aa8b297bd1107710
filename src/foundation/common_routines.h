#pragma once

// The shared conversions and helpers every file format, report and window uses, in one include.
#include "foundation/convert_error.h"
#include "foundation/date_text.h"
#include "foundation/feed_companies.h"
#include "foundation/file_size.h"
#include "foundation/number_text.h"
#include "foundation/nutrient_flag.h"
#include "foundation/significant_digits.h"
#include "foundation/stream_text.h"
#include "foundation/time_scope.h"
#include "foundation/truth_and_letters.h"
#include "foundation/vandrel_date.h"
