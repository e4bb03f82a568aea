/*
 * Turns an error number into the short Russian reason that follows a path in parentheses. Numbers
 * with the same meaning for the user share a text, such as ENOSPC and EDQUOT, or EACCES and EPERM.
 */
#include "errors/SystemReason.h"

#include <cerrno>

std::string SystemReason(int error) {
    // Every case label must be a distinct value on the platform, or the switch does not compile; a
    // number not listed, say 999, gives "системная ошибка 999".
    switch (error) {
        case ENOSPC:
        case EDQUOT: return "на диске нет места";
        case EROFS: return "файловая система доступна только для чтения";
        case EACCES:
        case EPERM: return "нет прав доступа";
        case ENOENT: return "нет такого файла или папки";
        case EISDIR: return "это папка";
        case ENOTDIR: return "часть пути не является папкой";
        case ENAMETOOLONG: return "слишком длинное имя";
        case ELOOP: return "слишком много символических ссылок в пути";
        case EXDEV: return "файл нельзя перенести на другую файловую систему";
        case EEXIST: return "файл или папка уже существует";
        case ENOTEMPTY: return "папка не пуста";
        case EBUSY: return "файл или устройство заняты";
        case ETXTBSY: return "файл занят выполняемой программой";
        case EMFILE: return "программа открыла слишком много файлов";
        case ENFILE: return "в системе открыто слишком много файлов";
        case EMLINK: return "слишком много ссылок на файл или папку";
        case EFBIG: return "файл слишком велик";
        case EIO: return "сбой диска или устройства";
        case ENXIO:
        case ENODEV: return "нет такого устройства";
        case EINVAL: return "недопустимое имя или действие";
        case ENOMEM: return "не хватает памяти";
        case EAGAIN: return "ресурс временно недоступен";
        case EINTR: return "действие прервано";
        case ESTALE: return "файл на сетевом диске больше недоступен";
        case ETIMEDOUT: return "истекло время ожидания";
        case ENOTCONN: return "нет связи с сетевым диском";
        case EOPNOTSUPP: return "файловая система не поддерживает это действие";
        case ENOLCK: return "не удалось заблокировать файл";
        default: return "системная ошибка " + std::to_string(error);
    }
}
