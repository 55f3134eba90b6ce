#pragma once

#include <utility>

namespace rollcall::DictionaryExtensions {

template <class Map>
void Set(Map& map, const typename Map::key_type& key, typename Map::mapped_type value) {
    map.insert_or_assign(key, std::move(value));
}

// For a map of lists: the key's list, empty on first use.
template <class Map>
typename Map::mapped_type& GetList(Map& map, const typename Map::key_type& key) {
    return map[key];
}

template <class Map>
void AddToList(Map& map, const typename Map::key_type& key, typename Map::mapped_type::value_type value) {
    GetList(map, key).push_back(std::move(value));
}

}  // namespace rollcall::DictionaryExtensions
