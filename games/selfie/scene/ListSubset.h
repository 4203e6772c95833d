#pragma once

#include <algorithm>
#include <string>
#include <vector>

#include "platform/flow/Blackboard.h"
#include "platform/flow/GraphTask.h"

namespace Selfie {

/// Where a page of a list lies: its first element, which always lies within the list (0 for an empty one), and how
/// many elements it holds (none for a page that would run backwards or hold nothing).
struct ListPage {
    int index = 0;
    int length = 0;

    static ListPage Of(int listCount, int index, int count) {
        const int first = std::clamp(index, 0, std::max(listCount - 1, 0));
        const int end = std::clamp(first + count, 0, listCount);
        return {first, std::max(end - first, 0)};
    }
};

/// `saveAs` := a page of `list`: up to `count` elements from `index`, which is first brought within the list and
/// written back. The source list is left as it was; objects in the page are the same objects.
template <class Element>
class GetListSubset final : public engine::ActionTask {
public:
    using List = std::vector<Element>;

    static void Describe(engine::Type<GetListSubset>& type) {
        type.Field("list", &GetListSubset::list)
            .Field("index", &GetListSubset::index)
            .Field("count", &GetListSubset::count)
            .Field("saveAs", &GetListSubset::saveAs);
    }

    engine::GraphValue<List> list;
    engine::GraphValue<int> index;  ///< Read, and written back within the list.
    engine::GraphValue<int> count;
    engine::GraphValue<List> saveAs;  ///< Written: a new list.

private:
    void OnExecute() override {
        const List source = Read(list);
        const ListPage page = ListPage::Of(static_cast<int>(source.size()), Read(index), Read(count));
        Write(index, page.index);
        const auto first = source.begin() + page.index;
        Write(saveAs, page.length < 1 ? List{} : List(first, first + page.length));
        EndAction(true);
    }
};

/// The forms that a graph's slots can hold: lists of texts (such as photo paths and GUIDs) and of objects of any
/// class (sprites, textures, templates).
using GetTextListSubset = GetListSubset<std::string>;
using GetObjectListSubset = GetListSubset<engine::Ref<engine::Object>>;

}  // namespace Selfie
