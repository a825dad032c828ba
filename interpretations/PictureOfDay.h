// interpretations/PictureOfDay.h - the astronomy picture of the day service:
// an entry's address for a date, the entry read from the service's JSON,
// the picture downloaded and decoded, and every failure as words a user can
// act on. Widget-free; the picture window (TFrmNasa) stands on it.
//
// The service's key travels in the entry's query; no text this file returns
// holds it.
#pragma once

#include <QDate>
#include <QImage>
#include <QSize>
#include <QString>
#include <QUrl>

namespace caelivo {

// The first day the service has an entry for.
inline const QDate kFirstPictureDate{1995, 7, 1};

// BaseDate: year-month-day, each without leading zeros ("2020-7-5").
QString PictureDateText(const QDate& date);

// The entry's address at the configured service: /planetary/apod with the
// key and, when baseDate is not empty, the date.
QUrl PictureEntryUrl(const QString& baseDate);

struct PictureEntry {
    QString url;          // the picture, or the page of a video
    QString title;
    QString mediaType;    // "image", "video", ...
    QString explanation;
    QString hdurl;        // the high-resolution picture; empty when none
    QString copyright;    // trimmed; empty when none
    bool isImage() const { return mediaType == u"image"; }
};

// Why an entry or a picture could not be shown.
enum class PictureCause {
    None,
    NoAnswer,       // no connection, time-out
    Tls,            // the secure connection failed or was not trusted
    ServiceAnswer,  // the service answered with an error (its words in detail)
    KeyLimit,       // the key's request limit is used up
    BadAnswer,      // not a JSON object, too large, empty
    MissingField,   // detail: the field's name
    NotWebAddress,  // the entry's address is not http(s)
    NotPicture,     // the downloaded bytes are no picture
};

struct PictureFailure {
    PictureCause cause = PictureCause::None;
    QString detail;   // the service's words or the field's name, key removed
    int status = 0;   // the HTTP status of an error answer
    explicit operator bool() const { return cause != PictureCause::None; }
};

struct PictureEntryResult {
    PictureEntry entry;
    PictureFailure failure;  // none: the entry is good
};

// Reads a 2xx answer's body: a JSON object with at least `media_type` and
// `url` as texts; text fields are cut at 100000 characters, `copyright`
// trimmed. A non-http(s) `url` is a failure; a non-http(s) `hdurl` is read
// as none.
PictureEntryResult ReadPictureEntry(const QByteArray& json);

// The failure an error answer (status, body) stands for: the key's limit for
// 429 or the service's OVER_RATE_LIMIT code, else the service's `msg` or
// `error.message` (its status alone when the body says nothing readable).
PictureFailure ReadPictureErrorAnswer(int status, const QByteArray& body);

// Asks the service for the entry of baseDate (blocks for at most the
// entry's time-out).
PictureEntryResult FetchPictureEntry(const QString& baseDate);

struct PictureDownload {
    QImage image;
    PictureFailure failure;
};

// Downloads and decodes the picture at an http(s) address (blocks for at
// most the picture's time-out).
PictureDownload FetchPicture(const QString& url);
// Decodes downloaded bytes; a failure when they are no picture Qt reads.
PictureDownload DecodePicture(const QByteArray& bytes);

// The picture scaled to fit the box whole, keeping its proportions.
QImage FitPicture(const QImage& picture, QSize box);

// The cause in the user's language, ready for the message box: phrase 2340
// and a line on the cause. Never holds the service's key.
QString PictureFailureText(const PictureFailure& failure);

// `text` with every occurrence of the configured key (plain or
// percent-encoded) replaced by "...".
QString WithoutPictureKey(QString text);

}  // namespace caelivo
