#pragma once

namespace ServerCommon {

/// The base of every process-wide service: one instance per class, made by its first user and never
/// destroyed, so that it may still be used while the process ends. T's default constructor must be
/// public, or T must befriend Singleton<T>.
template <class T>
class Singleton {
public:
    static T* Instance() {
        static T* const ms_pInstance = new T; // deliberately never freed
        return ms_pInstance;
    }

    Singleton(const Singleton&) = delete;
    Singleton& operator=(const Singleton&) = delete;

protected:
    Singleton() = default;
    virtual ~Singleton() = default;
};

} // namespace ServerCommon
