#pragma once

#include <algorithm>
#include <string>
#include <vector>

#include "frameworks/variables/values/ArrayVariable.h"
#include "frameworks/variables/values/Types.h"
#include "platform/core/math/Curve.h"
#include "platform/core/math/Geometry.h"
#include "platform/core/math/Rect.h"
#include "platform/flow/Blackboard.h"
#include "platform/flow/GraphTask.h"
#include "platform/physics/Physics.h"
#include "platform/physics/Physics2D.h"
#include "platform/scene/Layers.h"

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

/// The same page, of a list of plain records (rectangles, rays, ray hits and the like) that a slot of records holds:
/// `saveAs` gets a new list of the same records.
template <class Record>
class GetRecordListSubset final : public engine::ActionTask {
public:
    static void Describe(engine::Type<GetRecordListSubset>& type) {
        type.Field("list", &GetRecordListSubset::list)
            .Field("index", &GetRecordListSubset::index)
            .Field("count", &GetRecordListSubset::count)
            .Field("saveAs", &GetRecordListSubset::saveAs);
    }

    engine::GraphValue<engine::RecordList> list;
    engine::GraphValue<int> index;  ///< Read, and written back within the list.
    engine::GraphValue<int> count;
    engine::GraphValue<engine::RecordList> saveAs;  ///< Written: a new list.

private:
    void OnExecute() override {
        const engine::RecordList source = Read(list);
        const std::vector<Record>& elements = source.Items<Record>();
        const ListPage page = ListPage::Of(static_cast<int>(elements.size()), Read(index), Read(count));
        Write(index, page.index);
        const auto first = elements.begin() + page.index;
        Write(saveAs, engine::RecordList::Of(page.length < 1 ? std::vector<Record>{}
                                                             : std::vector<Record>(first, first + page.length)));
        EndAction(true);
    }
};

/// The forms over the slots of records.
using GetRectListSubset = GetRecordListSubset<engine::Rect>;
using GetBoundsListSubset = GetRecordListSubset<engine::Bounds>;
using GetKeyframeListSubset = GetRecordListSubset<engine::Curve::Key>;
using GetLayerMaskListSubset = GetRecordListSubset<engine::LayerMask>;
using GetRayListSubset = GetRecordListSubset<engine::Ray>;
using GetContactPointListSubset = GetRecordListSubset<engine::Collision>;
using GetContactPoint2DListSubset = GetRecordListSubset<engine::Collision2D>;
using GetRaycastHitListSubset = GetRecordListSubset<engine::RaycastHit>;
using GetRaycastHit2DListSubset = GetRecordListSubset<engine::RaycastHit2D>;

/// The same page, of a list of values that a graph holds in an array variable of the kit (a `FloatArrayVariable`,
/// say): `saveAs` gets a new array variable that holds the page, and lasts as long as the launch.
template <class Kind>
class GetArraySubset final : public engine::ActionTask {
public:
    using Array = Variables::GenericArrayVariable<Kind>;

    static void Describe(engine::Type<GetArraySubset>& type) {
        type.Field("list", &GetArraySubset::list)
            .Field("index", &GetArraySubset::index)
            .Field("count", &GetArraySubset::count)
            .Field("saveAs", &GetArraySubset::saveAs);
    }

    engine::GraphValue<engine::Ref<Array>> list;  ///< An absent one reads as an empty list.
    engine::GraphValue<int> index;                ///< Read, and written back within the list.
    engine::GraphValue<int> count;
    engine::GraphValue<engine::Ref<Array>> saveAs;  ///< Written: a new array variable.

private:
    void OnExecute() override {
        const engine::Ref<Array> source = Read(list);
        const std::vector<typename Array::ValueType> elements = source ? source->m_currentValue : decltype(elements){};
        const ListPage page = ListPage::Of(static_cast<int>(elements.size()), Read(index), Read(count));
        Write(index, page.index);
        engine::Owned<Array> made = engine::MakeOwned<Array>();
        const auto first = elements.begin() + page.index;
        if (page.length > 0) made->m_currentValue.assign(first, first + page.length);
        made->FinishLoading();
        Write(saveAs, engine::Ref<Array>(*made));
        engine::KeepUntilCleanUp(std::move(made));
        EndAction(true);
    }
};

/// The forms over the kit's arrays of values: booleans, numbers, vectors, rotations, colours and each 32-bit
/// enumeration that the kit holds.
using GetBoolListSubset = GetArraySubset<Variables::Kinds::Bool>;
using GetIntListSubset = GetArraySubset<Variables::Kinds::Int>;
using GetFloatListSubset = GetArraySubset<Variables::Kinds::Float>;
using GetVector2ListSubset = GetArraySubset<Variables::Kinds::Vector2>;
using GetVector3ListSubset = GetArraySubset<Variables::Kinds::Vector3>;
using GetVector4ListSubset = GetArraySubset<Variables::Kinds::Vector4>;
using GetQuaternionListSubset = GetArraySubset<Variables::Kinds::Quaternion>;
using GetColorListSubset = GetArraySubset<Variables::Kinds::Color>;
using GetRenderTextureFormatListSubset = GetArraySubset<Variables::Kinds::RenderTextureFormat>;
using GetRenderTextureReadWriteListSubset = GetArraySubset<Variables::Kinds::RenderTextureReadWrite>;
using GetScreenOrientationListSubset = GetArraySubset<Variables::Kinds::ScreenOrientation>;
using GetTextureFormatListSubset = GetArraySubset<Variables::Kinds::TextureFormat>;

}  // namespace Selfie
