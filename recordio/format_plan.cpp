// recordio/format_plan.cpp - lays a parsed format out flat: one step per item, a group as an Open
// and a Close step linked to each other, the final ) as an End step.
#include "recordio/internal/format_plan.h"

namespace recordio {
namespace {

// fits - whether c is a number of the text itself, at least minimum.
bool fits(const Count& c, int minimum) { return !c.runtime && c.value >= minimum; }

// constantCounts - whether a data step's width and digits are numbers of the text that the
// walker's checks pass (a descriptor without a width takes its width from the value).
bool constantCounts(const PlanStep& s) {
  const DescriptorRule& rule = *s.rule;
  const bool width = (rule.widthOptional && !s.hasWidth) || fits(s.n, 1);
  return width && (!rule.digits || fits(s.d, 0)) && (!rule.exponent || fits(s.e, 1));
}

// markOneField - notes on the Open step of a group whether the group is one field: a data
// descriptor of repeat 1, alone or after a constant nX or TRn.
void markOneField(const FormatItem& group, PlanStep& open) {
  const std::vector<FormatItem>& in = group.items;
  const bool skips = in.size() == 2 && in[0].kind == ItemKind::SkipRight && !in[0].n.runtime;
  if (in.size() != 1 && !skips) return;
  const FormatItem& data = in.back();
  if (data.kind != ItemKind::Data || data.repeat.runtime || data.repeat.value != 1) return;
  open.oneField = true;
  open.skip = skips ? static_cast<uint32_t>(in[0].n.value) : 0;
}

// addItems - appends the steps of items to plan; the index of each outermost item's first step
// goes to first[i] when first is given.
void addItems(const std::vector<FormatItem>& items, FormatPlan& plan, std::vector<uint32_t>* first) {
  for (const FormatItem& item : items) {
    if (first != nullptr) first->push_back(static_cast<uint32_t>(plan.steps.size()));
    PlanStep step;
    step.repeat = item.repeat;
    switch (item.kind) {
      case ItemKind::Literal:
        step.kind = StepKind::Literal;
        step.offset = static_cast<uint32_t>(plan.literals.size());
        step.length = static_cast<uint32_t>(item.literal.size());
        plan.literals += item.literal;
        break;
      case ItemKind::SkipRight: step.kind = StepKind::SkipRight, step.n = item.n; break;
      case ItemKind::SkipLeft: step.kind = StepKind::SkipLeft, step.n = item.n; break;
      case ItemKind::Column: step.kind = StepKind::Column, step.n = item.n; break;
      case ItemKind::Slash: step.kind = StepKind::Slash; break;
      case ItemKind::Scale: step.kind = StepKind::Scale, step.scale = item.scale; break;
      case ItemKind::Colon: step.kind = StepKind::Colon; break;
      case ItemKind::Data:
        step.kind = StepKind::Data, step.descriptor = item.descriptor, step.rule = item.rule;
        step.hasWidth = item.hasWidth, step.n = item.w, step.d = item.d, step.e = item.e;
        step.wanted = item.rule->value;
        break;
      case ItemKind::Group: {
        const uint32_t open = static_cast<uint32_t>(plan.steps.size());
        step.kind = StepKind::Open;
        markOneField(item, step);
        plan.steps.push_back(step);
        addItems(item.items, plan, nullptr);
        PlanStep close;
        close.kind = StepKind::Close;
        close.link = open;
        plan.steps[open].link = static_cast<uint32_t>(plan.steps.size());
        plan.steps.push_back(close);
        continue;
      }
    }
    step.constant = step.kind == StepKind::Data && constantCounts(step);
    step.shortExponent = step.constant && step.rule->editor == FieldEditor::Exponent &&
                         step.e.value == kExponentDigits &&
                         step.d.value >= 1 && step.d.value <= 7 && step.n.value >= 6 &&
                         step.n.value <= 16;
    plan.steps.push_back(step);
  }
}

}  // namespace

FormatPlan compilePlan(const FormatSpec& spec) {
  FormatPlan plan;
  std::vector<uint32_t> first;
  addItems(spec.items, plan, &first);
  plan.steps.push_back(PlanStep{});  // End
  if (spec.reversion >= 0) plan.reversion = first[static_cast<size_t>(spec.reversion)];
  plan.carets = spec.carets;
  const PlanStep& lone = plan.steps[0];
  plan.oneValue = plan.steps.size() == 2 && lone.kind == StepKind::Data && lone.constant &&
                  !lone.repeat.runtime && lone.repeat.value == 1;
  const bool oneGroup = lone.kind == StepKind::Open && lone.link + 2 == plan.steps.size();
  if (oneGroup && lone.oneField && lone.skip <= 8 && fits(lone.repeat, 1) &&
      plan.steps[lone.link - 1].shortExponent)
    plan.rowFields = lone.repeat.value;
  return plan;
}

}  // namespace recordio
